#pragma once
#include "kitchen/ReadyToServeItemMaker.h"

// The milkshake machine: the generic making run, MAKING_TIME_OF_DRINK of the
// donut shop. Refresh: level from Rest3_MalikShakeMachineUpgrade, then the
// generic machine refresh (which starts the first run).
class Restuarant3_DrinkMaker : public ReadyToServeItemMaker {
    ENGINE_COMPONENT(Restuarant3_DrinkMaker)
public:
    void RefreshItemCondition() override;
};
