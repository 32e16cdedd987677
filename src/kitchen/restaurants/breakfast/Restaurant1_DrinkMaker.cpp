/*
 * Drives the coffee machine's run. The refresh stores level and pouring time before the generic
 * maker refresh, which starts the first run and so needs both. A start turns on sound and effect,
 * and the completion callback turns them off before FinishRun.
 */
#include "kitchen/restaurants/breakfast/Restaurant1_DrinkMaker.h"

#include "audio/MusicAndSoundsController.h"
#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "kitchen/ReadyToServeItem.h"
#include "kitchen/RestaurantTutorials.h"

void Restaurant1_DrinkMaker::RefreshItemCondition() {
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest1_CoffeeMachineUpgrade, 0);
    durationToMake = GameBusinessModel::Rest1_Economy::MAKING_TIME_OF_COFFEE();
    ReadyToServeItemMaker::RefreshItemCondition();
}

void Restaurant1_DrinkMaker::DoStartMakingItems() {
    RestaurantTutorials::Stop();
    // This comes before the busy check, so durationToMake changes even when a run is already
    // going.
    if (GameBoosterController::user_Sara_RepidCook_Booster_Active_Dy) durationToMake = kInstantMakeDuration;
    // A start during a run stops here, before the sound and effect are triggered again.
    if (isMachineIsStart) return;
    MusicAndSoundsController::PlayIfAny(GameConstentController::PouringSound);
    if (auto* pouring = jucieAnimationParticals.Get()) pouring->SetActive(true);
    const ReadyToServeItem* cup = readyMadeServeItem.Get();
    if (cup == nullptr || !cup->itemFillImage) {
        // Without a cup picture to fill the run would never end and the
        // machine would stay busy for the rest of the level; it runs on time instead.
        engine::Log::Write(Object().Path() + ": the coffee cup template has no fill image");
    }
    BeginRun();
    // The callback fires later, when the machine may be gone, so it holds a Ref and tests it for
    // null instead of using a raw pointer.
    engine::Ref<Restaurant1_DrinkMaker> self(this);
    RunProgress([self] {
        Restaurant1_DrinkMaker* maker = self.Get();
        if (maker == nullptr) return;
        if (auto* pouring = maker->jucieAnimationParticals.Get()) pouring->SetActive(false);
        MusicAndSoundsController::StopIfAny(GameConstentController::PouringSound);
        maker->FinishRun();
    });
}
