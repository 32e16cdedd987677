#pragma once
#include "kitchen/Stove.h"

// One slot of the patty grill. Refresh: level from Rest2_BurgerMeatStoveUpgrade,
// cooking COOKING_DURATION_OF_MEAT and burning BURNING_DURATION_OF_MEAT from the burger-shop economy.
class Restaurant2_BurgerPattyStove : public Stove {
    ENGINE_COMPONENT(Restaurant2_BurgerPattyStove)
public:
    void RefreshOvenOrStoveCondition() override;
};
