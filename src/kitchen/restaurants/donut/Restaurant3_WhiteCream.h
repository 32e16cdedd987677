#pragma once
#include "kitchen/ItemsAddons.h"

// The white cream source: the first thing on a baked pastry (slot 1).
// Refresh: title Rest3_PastriesWhiteCream, price PRICE_OF_REST3_WHITECREAM, look from Rest3_pastriesCreamSpritesUpgrade.
class Restaurant3_WhiteCream : public ItemsAddons {
    ENGINE_COMPONENT(Restaurant3_WhiteCream)
public:
    void RefreshItemCondition() override;
};
