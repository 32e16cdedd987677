#pragma once
#include "kitchen/ItemsAddons.h"

// The coconut source: goes on a pastry with cream and jelly (slot 3).
// Refresh: title Rest3_PastriesCoconut, price PRICE_OF_REST3_COCONUT, look from Rest3_pastriesCoconutSpritesUpgrade.
class Restaurant3_CoConut : public ItemsAddons {
    ENGINE_COMPONENT(Restaurant3_CoConut)
public:
    void RefreshItemCondition() override;
};
