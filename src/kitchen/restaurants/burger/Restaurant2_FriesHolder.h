#pragma once
#include "kitchen/ReadyToDeliverHolder.h"

// A basket beside the fryer where a fries portion waits.
// Refresh: upgradeNo from Rest2_AloganoMachineUpgrade; a locked basket is hidden.
class Restaurant2_FriesHolder : public ReadyToDeliverHolder {
    ENGINE_COMPONENT(Restaurant2_FriesHolder)
public:
    void UpdateHolderState() override;
};
