#pragma once
#include "kitchen/CookingItem.h"

// The lobster source (and each lobster copied from it): boiled in a lobster pot, then laid on a lobster plate.
// Refresh: title Rest4_Loobster, price PRICE_OF_REST4_LOOBSTER, look from Rest4_LoobsterUpgrade.
class Restaurant4_Loobster : public CookingItem {
    ENGINE_COMPONENT(Restaurant4_Loobster)
public:
    void RefreshItemCondition() override;
};
