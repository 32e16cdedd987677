#pragma once
#include "engine/core/Handle.h"
#include "kitchen/ReadyToServeItemMaker.h"

// The coffee machine: pours for MAKING_TIME_OF_COFFEE seconds with the
// pouring sound and effect, then puts one cup on its holder.
//
// Refresh (first run): level from the coffee-machine upgrade, then the
// generic machine refresh (which starts the first run).
class Restaurant1_DrinkMaker : public ReadyToServeItemMaker {
    ENGINE_COMPONENT(Restaurant1_DrinkMaker)
public:
    // The pouring effect, shown while a run is going.
    engine::Ref<engine::SceneObject> jucieAnimationParticals;

    void RefreshItemCondition() override;
    void DoStartMakingItems() override;
};
