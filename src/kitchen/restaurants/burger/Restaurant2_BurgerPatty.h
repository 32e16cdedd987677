#pragma once
#include "kitchen/CookingItem.h"

// The patty source (and each patty copied from it): grilled, then laid on a bun.
// Refresh: title Rest2_BurgerMeat, price PRICE_OF_REST2_BURGER_MEAT, look from Rest2_BurgerMeatUpgrade.
class Restaurant2_BurgerPatty : public CookingItem {
    ENGINE_COMPONENT(Restaurant2_BurgerPatty)
public:
    void RefreshItemCondition() override;
};
