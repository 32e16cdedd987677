#pragma once
#include "kitchen/Stove.h"

// One basket of the donut fryer. Refresh: level from Rest3_DountStove_Upgrade,
// cooking COOKING_TIME_OF_DONUT and burning BURNING_TIME_OF_DONUT from the donut-shop economy.
class Restaurant3_DountStove : public Stove {
    ENGINE_COMPONENT(Restaurant3_DountStove)
public:
    void RefreshOvenOrStoveCondition() override;
};
