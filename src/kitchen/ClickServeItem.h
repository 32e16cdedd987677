#pragma once
#include "kitchen/ClickItem.h"
#include "model/InsideGameRewardOnCompletingGoals.h"

class ServeItem;

// A kitchen item that can be handed to a customer: a plate, a cup, a portion.
// The customer that accepts it adds itemCost to its bill and then calls
// ItemServeActions() on it.
class ClickServeItem : public ClickItem {
    ENGINE_COMPONENT(ClickServeItem)
public:
    // Coins this object adds to the customer's bill (for a plate: the sum of
    // the items on it).
    int itemCost = 0;
    // What this object is as a dish; orders are compared by this pointer.
    const ServeItem* serveIdentifier = nullptr;
    // The achievement counter a successful delivery raises.
    InsideGameRewardOnCompletingGoals itemAchRewardOnCompletingGoals = InsideGameRewardOnCompletingGoals::nullAch;

    // Offers the object to the seated customers; the answer is ignored.
    virtual void DeliverOrderToCustomer();
    // Called by the customer right after it accepted this object.
    virtual void ItemServeActions() {}
};
