/*
 * Runs the juice machine and keeps its pouring effect in step with the run: shown as the run is
 * started, hidden as it completes.
 */
#include "kitchen/restaurants/burger/Restaurant2_JuiceMaker.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "kitchen/RestaurantTutorials.h"

void Restaurant2_JuiceMaker::RefreshItemCondition() {
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest2_DrinkMachineUpgrade, 0);
    // Set before the generic refresh, because that starts the first run and needs the duration.
    durationToMake = GameBusinessModel::Rest2_Economy::MAKING_TIME_OF_DRINK();
    ReadyToServeItemMaker::RefreshItemCondition();
}

void Restaurant2_JuiceMaker::DoStartMakingItems() {
    RestaurantTutorials::Stop();
    if (auto* effect = drinkAnimationEffects.Get()) effect->SetActive(true);
    ReadyToServeItemMaker::DoStartMakingItems();
}

void Restaurant2_JuiceMaker::CompleteRun() {
    // Hidden before FinishRun, so the effect is already off when the run is wrapped up.
    if (auto* effect = drinkAnimationEffects.Get()) effect->SetActive(false);
    FinishRun();
}
