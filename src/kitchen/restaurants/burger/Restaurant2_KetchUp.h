#pragma once
#include "kitchen/ItemsAddons.h"

// The ketchup source: goes on a hot-dog plate's sausage (slot 2).
// Refresh: title Rest2_Chakni, price PRICE_OF_TABLE2_KETCHUP, look from Rest2_ChakniUpgrade.
class Restaurant2_KetchUp : public ItemsAddons {
    ENGINE_COMPONENT(Restaurant2_KetchUp)
public:
    void RefreshItemCondition() override;
};
