#pragma once
#include "kitchen/ReadyToDeliverHolder.h"

// A spot beside the salad mixer where a fruit salad bowl waits.
// Refresh: upgradeNo from Rest4_FruitMix_MachineUpgrade; a locked spot is not on the counter.
class Restaurant4_FruitMix_Holder : public ReadyToDeliverHolder {
    ENGINE_COMPONENT(Restaurant4_FruitMix_Holder)
public:
    void UpdateHolderState() override;
};
