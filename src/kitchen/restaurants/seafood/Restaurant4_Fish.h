#pragma once
#include "kitchen/CookingItem.h"

// The fish source (and each fish copied from it): grilled, then laid on a fish plate.
// Refresh: title Rest4_Fish, price PRICE_OF_REST4_FISH, look from Rest4_FishUpgrade.
class Restaurant4_Fish : public CookingItem {
    ENGINE_COMPONENT(Restaurant4_Fish)
public:
    void RefreshItemCondition() override;
};
