#pragma once
#include "kitchen/ItemsAddons.h"

// The lemon slice source: goes on a fish, before or after the minced garnish.
// Refresh: title Rest4_Lemon, price PRICE_OF_REST4_LEMON, look from Rest4_LemonUpgrade.
class Restaurant4_Lemon : public ItemsAddons {
    ENGINE_COMPONENT(Restaurant4_Lemon)
public:
    void RefreshItemCondition() override;
};
