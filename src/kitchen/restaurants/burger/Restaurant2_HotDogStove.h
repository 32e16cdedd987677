#pragma once
#include "kitchen/Stove.h"

// One slot of the sausage grill. Refresh: level from Rest2_HotDogStoveUpgrade,
// cooking COOKING_DURAION_OF_MEAT and burning BURNING_TIME_OF_SAUSAGE from the burger-shop economy.
class Restaurant2_HotDogStove : public Stove {
    ENGINE_COMPONENT(Restaurant2_HotDogStove)
public:
    void RefreshOvenOrStoveCondition() override;
};
