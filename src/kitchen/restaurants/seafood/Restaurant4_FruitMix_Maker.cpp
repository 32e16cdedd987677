/*
 * Runs the fruit salad mixer: a start launches the jug animation beside the timed progress, and
 * the end of the progress stops the animation and delivers the bowls. The two routines share
 * stopAnim and count.
 */
#include "kitchen/restaurants/seafood/Restaurant4_FruitMix_Maker.h"

#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/ui/Image.h"
#include "kitchen/RestaurantTutorials.h"
#include "kitchen/UpgradeSprites.h"

void Restaurant4_FruitMix_Maker::RefreshItemCondition() {
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest4_FruitMix_MachineUpgrade, 0);
    durationToMake = GameBusinessModel::Rest4_Economy::MAKING_TIME_OF_MIXVEGITABLE();
    std::string look;
    if (auto* base = machineBase.Get(); base && UpgradeSprites::Pick(machineBaseSprites, advanceNumber, look, *this,
                                                                     "machineBaseSprites"))
        base->SetSprite(look);
    ReadyToServeItemMaker::RefreshItemCondition();
}

void Restaurant4_FruitMix_Maker::DoStartMakingItems() {
    if (GameBoosterController::user_Sara_RepidCook_Booster_Active_Dy) durationToMake = kInstantMakeDuration;
    // A start during a run is ignored, so the run in progress keeps its animation and timer.
    if (isMachineIsStart) return;
    BeginRun();
    stopAnim = false;
    count = 0;
    RestaurantTutorials::Stop();
    // The last run's animation may still be waiting for its final frame; with stopAnim reset it
    // would carry on beside the new one.
    StopRoutine(jug_);
    jug_ = StartRoutine(JugAnimation());
    // The callback holds a reference instead of a bare this, so it does nothing if the mixer is
    // gone by then.
    engine::Ref<Restaurant4_FruitMix_Maker> self(this);
    RunProgress([self] {
        if (auto* mixer = self.Get()) mixer->CompleteRun();
    });
}

void Restaurant4_FruitMix_Maker::CompleteRun() {
    stopAnim = true;
    RestaurantTutorials::Advance();
    // A run always fills advanceNumber + 1 bowls, one per spot the mixer's level has.
    const bool single = oneItemDevlivery;
    // Switched off just for FinishRun, then put back as it was.
    oneItemDevlivery = false;
    FinishRun();
    oneItemDevlivery = single;
}

engine::Routine Restaurant4_FruitMix_Maker::JugAnimation() {
    while (true) {
        co_await engine::Wait(kFrameSeconds);
        // With three sprites count goes 0, 1, 2, and at 3 wraps to 0.
        if (count >= static_cast<int>(fruitMixInJugSprites.size())) count = 0;
        auto* jug = fruitMixInJugImage.Get();
        if (jug && !fruitMixInJugSprites.empty()) jug->SetSprite(fruitMixInJugSprites[static_cast<std::size_t>(count)]);
        ++count;
        // Tested after the wait, so the jug returns to its resting sprite on the next frame, not
        // at once.
        if (stopAnim) {
            if (jug) jug->SetSprite(fruitMix_Normal);
            co_return;
        }
    }
}
