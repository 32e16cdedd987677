#pragma once
#include "kitchen/ReadyToServeItemMaker.h"

// The fryer: the generic making run, MAKING_TIME_OF_ALOGANO_CHIPS seconds.
// Refresh: level from Rest2_AloganoMachineUpgrade, then the generic machine refresh.
class Restaurant2_AloganoMachine : public ReadyToServeItemMaker {
    ENGINE_COMPONENT(Restaurant2_AloganoMachine)
public:
    void RefreshItemCondition() override;
};
