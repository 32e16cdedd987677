#pragma once
#include "kitchen/TapStartedItemMaker.h"

// The waffle iron: runs only when tapped, MAKING_TIME_OF_WAFERS seconds with
// its lid closed; serving a wafer leaves it idle until the next tap.
// Refresh: level from Rest3_WafferStoveUpgrade, then the tap-started machine refresh.
class Restaurant3_WaffersMaker : public TapStartedItemMaker {
    ENGINE_COMPONENT(Restaurant3_WaffersMaker)
public:
    void RefreshItemCondition() override;
};
