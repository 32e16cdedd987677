#pragma once
#include "kitchen/ReadyToDeliverHolder.h"

// A spot beside the waffle iron where a wafer waits; a locked one is hidden.
// Refresh: upgradeNo from Rest3_WafferStoveUpgrade.
class Restaurant3_WaffersHolder : public ReadyToDeliverHolder {
    ENGINE_COMPONENT(Restaurant3_WaffersHolder)
public:
    void UpdateHolderState() override;
};
