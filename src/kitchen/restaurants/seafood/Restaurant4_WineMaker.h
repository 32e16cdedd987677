#pragma once
#include "kitchen/ReadyToServeItemMaker.h"

// The wine cooler: the generic making run, MAKING_TIME_OF_WIN seconds; it
// starts at refresh and again after each served glass.
// Refresh: level from Rest4_DrinkMachineUpgrade, then the generic machine refresh.
class Restaurant4_WineMaker : public ReadyToServeItemMaker {
    ENGINE_COMPONENT(Restaurant4_WineMaker)
public:
    void RefreshItemCondition() override;
};
