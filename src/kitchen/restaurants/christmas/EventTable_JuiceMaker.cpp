/*
 * Drives the juice machine through its runs: a start with a pouring sound, then an end that yields
 * one glass or a batch. A refresh updates level, speed and picture, and asks for a new run
 * whenever it leaves the machine on the counter.
 */
#include "kitchen/restaurants/christmas/EventTable_JuiceMaker.h"

#include "audio/MusicAndSoundsController.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/ReadyToServeItem.h"
#include "kitchen/UpgradeSprites.h"

void EventTable_JuiceMaker::OnFirstRun() {
    DoStartMakingItems();
    RefreshItemCondition();
}

void EventTable_JuiceMaker::RefreshItemCondition() {
    const int eventLevel = EventTableStep::EventLevel();
    advanceNumber = EventTableStep::Level(advanceNumber, levelUpNos, eventLevel);
    durationToMake = EventTableStep::At(makingTime, advanceNumber);
    // Level and making time are already updated here, but the picture and the glass stay as they
    // were.
    if (eventLevel < levelNumberToUnlockThisItem) {
        Object().SetActive(false);
        return;
    }
    // Unlike the check above, a level that is too low only hides the machine; its picture and
    // glass are still refreshed.
    if (advanceNumber < itemUnlockNumber) {
        Object().SetActive(false);
    } else {
        Object().SetActive(true);
        DoStartMakingItems();
    }
    std::string look;
    if (auto* image = ItemImage(); image && UpgradeSprites::Pick(advanceSprite, advanceNumber, look, *this, "advanceSprite")) {
        image->SetSprite(look);
        image->SetNativeSize();
    }
    if (auto* glass = readyMadeServeItem.Get()) glass->RefreshItemCondition();
}

void EventTable_JuiceMaker::DoStartMakingItems() {
    // Tested before the base call, so a start request during a run, such as one from a refresh,
    // plays no second sound.
    if (!isMachineIsStart) MusicAndSoundsController::PlayIfAny(GameConstentController::PouringSound);
    ReadyToServeItemMaker::DoStartMakingItems();
}

void EventTable_JuiceMaker::CompleteRun() {
    // A single delivery is finished by FinishRun(); the batch below has to close the run itself.
    if (oneItemDevlivery) {
        FinishRun();
        return;
    }
    for (int i = 0; i < kGlassesPerRun; ++i) MakeOneItem();
    if (auto* progress = durationCounterFillImage.Get()) progress->Object().SetActive(false);
    // With the flag cleared, the next start counts as a new run and plays its sound again.
    isMachineIsStart = false;
    if (auto* t = durationTimer.Get()) t->SetActive(false);
    if (auto* glass = readyMadeServeItem.Get())
        if (auto* fill = glass->itemFillImage.Get()) fill->fillAmount = 0.0f;
}
