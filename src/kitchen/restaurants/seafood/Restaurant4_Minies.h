#pragma once
#include "kitchen/ItemsAddons.h"

// The minced garnish source: goes on a fish, before or after the lemon.
// Refresh: title Rest4_Minies, price PRICE_OF_REST4_MINIES, look from Rest4_MiniesUpgrade.
class Restaurant4_Minies : public ItemsAddons {
    ENGINE_COMPONENT(Restaurant4_Minies)
public:
    void RefreshItemCondition() override;
};
