#pragma once
#include "engine/core/Handle.h"
#include "kitchen/ReadyToServeItemMaker.h"

// The juice machine: pours for MAKING_TIME_OF_DRINK seconds with its pouring
// effect shown, then puts one glass on its own holder.
// Refresh: level from Rest2_DrinkMachineUpgrade, then the generic machine
// refresh (which starts the first run).
class Restaurant2_JuiceMaker : public ReadyToServeItemMaker {
    ENGINE_COMPONENT(Restaurant2_JuiceMaker)
public:
    engine::Ref<engine::SceneObject> drinkAnimationEffects;

    void RefreshItemCondition() override;
    // Stops the guidance and shows the effect (even during a run), then the generic run.
    void DoStartMakingItems() override;

protected:
    void CompleteRun() override;
};
