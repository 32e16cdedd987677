#pragma once
#include "kitchen/ItemsAddons.h"

// The jelly source: goes on a creamed pastry (slot 2).
// Refresh: title Rest3_PastriesJelly, price PRICE_OF_REST3_JELLY, look from Rest3_pastriesJellySpritesUpgrade.
class Restuarant3_Jelly : public ItemsAddons {
    ENGINE_COMPONENT(Restuarant3_Jelly)
public:
    void RefreshItemCondition() override;
};
