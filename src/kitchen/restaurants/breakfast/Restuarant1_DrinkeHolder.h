#pragma once
#include "kitchen/ReadyToDeliverHolder.h"

// The spot beside the coffee machine where a cup waits.
// Refresh: upgradeNo from the coffee-machine upgrade.
class Restuarant1_DrinkeHolder : public ReadyToDeliverHolder {
    ENGINE_COMPONENT(Restuarant1_DrinkeHolder)
public:
    void UpdateHolderState() override;
};
