#pragma once
#include "kitchen/ReadyToDeliverHolder.h"

// The spot under the milkshake machine where its glass waits.
// Refresh: upgradeNo from Rest3_MalikShakeMachineUpgrade.
class Restaurant3_DrinkGlassHolder : public ReadyToDeliverHolder {
    ENGINE_COMPONENT(Restaurant3_DrinkGlassHolder)
public:
    void UpdateHolderState() override;
};
