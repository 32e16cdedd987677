#pragma once
#include "kitchen/CookingItem.h"

// The pastry dough source: baked in the oven, then laid on a pastry plate. A pastry alone is no dish.
// Refresh: title Rest3_Pastries, price PRICE_OF_REST3_PESTRIES, look from Rest3_pastriesSpritesUpgrade.
class Restaurant3_Pestries : public CookingItem {
    ENGINE_COMPONENT(Restaurant3_Pestries)
public:
    void RefreshItemCondition() override;
};
