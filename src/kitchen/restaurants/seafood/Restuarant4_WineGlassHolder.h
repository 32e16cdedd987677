#pragma once
#include "kitchen/ReadyToDeliverHolder.h"

// The spot under the wine cooler's tap where a glass waits.
// Refresh: upgradeNo from Rest4_DrinkMachineUpgrade; a locked spot is not on the counter.
class Restuarant4_WineGlassHolder : public ReadyToDeliverHolder {
    ENGINE_COMPONENT(Restuarant4_WineGlassHolder)
public:
    void UpdateHolderState() override;
};
