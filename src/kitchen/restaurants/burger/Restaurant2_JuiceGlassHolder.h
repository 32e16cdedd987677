#pragma once
#include "kitchen/ReadyToDeliverHolder.h"

// The spot under a juice machine's spout where its glass waits.
// Refresh: upgradeNo from Rest2_DrinkMachineUpgrade.
class Restaurant2_JuiceGlassHolder : public ReadyToDeliverHolder {
    ENGINE_COMPONENT(Restaurant2_JuiceGlassHolder)
public:
    void UpdateHolderState() override;
};
