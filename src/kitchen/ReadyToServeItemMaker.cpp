/*
 * Runs a machine that makes cups or portions in timed runs and passes each one on to a holder.
 * DoStartMakingItems marks the run as started and fills the progress image; when the fill
 * completes, CompleteRun leads to FinishRun, which copies the template and clears the mark.
 * isMachineIsStart guards the whole cycle, so runs never overlap.
 */
#include "kitchen/ReadyToServeItemMaker.h"

#include "audio/MusicAndSoundsController.h"
#include "boosters/GameBoosterController.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiTweens.h"
#include "kitchen/ReadyToServeItem.h"
#include "kitchen/RestaurantController.h"
#include "kitchen/RestaurantTutorials.h"
#include "kitchen/UpgradeSprites.h"
#include "model/GamePlayState.h"

void ReadyToServeItemMaker::RefreshItemCondition() {
    if (GamePlayState::aciveLevelNumber < levelNumberToUnlockThisItem) {
        Object().SetActive(false);
        return;
    }
    // A machine short of its upgrade level is hidden and starts no run, but unlike one short of
    // its game level it still gets its sprite and refreshes its template.
    if (advanceNumber < itemUnlockNumber) {
        Object().SetActive(false);
    } else {
        Object().SetActive(true);
        if (startsWhenRefreshed) DoStartMakingItems();
    }
    std::string look;
    if (auto* image = ItemImage(); image && UpgradeSprites::Pick(advanceSprite, advanceNumber, look, *this, "advanceSprite")) {
        image->SetSprite(look);
        image->SetNativeSize();
    }
    if (auto* cup = readyMadeServeItem.Get()) cup->RefreshItemCondition();
}

void ReadyToServeItemMaker::DoStartMakingItems() {
    RestaurantTutorials::Stop();
    // This overwrites the field itself, so later runs also take 0.2 s until durationToMake is set
    // again. A run already going keeps the time it began with.
    if (GameBoosterController::user_Sara_RepidCook_Booster_Active_Dy) durationToMake = kInstantMakeDuration;
    // A run asked for while one is going is dropped, not queued.
    if (isMachineIsStart) return;
    BeginRun();
    if (auto* cup = readyMadeServeItem.Get())
        if (auto* fill = cup->itemFillImage.Get()) {
            fill->fillAmount = 0.0f;
            // Only decoration: it runs alongside the progress tween for the same time, but the end
            // of the run hangs on RunProgress alone.
            engine::UiTweens::Fill(fill, 1.0f, durationToMake);
        }
    // The machine may be destroyed during the run, so the callback looks it up again before using
    // it.
    engine::Ref<ReadyToServeItemMaker> self(this);
    RunProgress([self] {
        if (auto* maker = self.Get()) maker->CompleteRun();
    });
}

void ReadyToServeItemMaker::BeginRun() {
    if (auto* t = durationTimer.Get()) t->SetActive(true);
    isMachineIsStart = true;
    if (auto* progress = durationCounterFillImage.Get()) {
        progress->fillAmount = 0.0f;
        progress->Object().SetActive(true);
    }
}

void ReadyToServeItemMaker::RunProgress(std::function<void()> done) {
    progressTween_.Kill();
    if (auto* progress = durationCounterFillImage.Get())
        progressTween_ = engine::UiTweens::Fill(progress, 1.0f, durationToMake).OnComplete(std::move(done));
    else
        // A machine without a progress picture still finishes its run on time.
        progressTween_ = engine::Tweens::Delay(this, durationToMake, std::move(done));
}

void ReadyToServeItemMaker::FinishRun() {
    if (oneItemDevlivery) {
        MusicAndSoundsController::PlayIfAny(GameConstentController::ItemCookedSound);
        MakeOneItem();
    } else {
        // The bound is inclusive: advanceNumber 0 makes one item and advanceNumber 2 makes three.
        for (int i = 0; i <= advanceNumber; ++i) MakeOneItem();
    }
    if (auto* progress = durationCounterFillImage.Get()) progress->Object().SetActive(false);
    // Cleared only after the items are handed over, so a run requested during the handover is
    // dropped.
    isMachineIsStart = false;
    if (auto* t = durationTimer.Get()) t->SetActive(false);
    if (auto* cup = readyMadeServeItem.Get())
        if (auto* fill = cup->itemFillImage.Get()) fill->fillAmount = 0.0f;
}

void ReadyToServeItemMaker::MakeOneItem() {
    const ReadyToServeItem* original = readyMadeServeItem.Get();
    if (original == nullptr) {
        engine::Log::Write(Object().Path() + ": the machine has no item to copy");
        return;
    }
    ReadyToServeItem* copy = engine::Engine::Current().Instantiate(original, Owner());
    if (copy == nullptr) return;
    // Switched on explicitly, so the copy shows even when the template itself is inactive.
    copy->Object().SetActive(true);
    if (auto* image = copy->thisItemImage.Get()) {
        image->SetSprite(copy->itemSpriteOnHolder);
        image->SetNativeSize();
    }
    // The restaurant passes the copy to a holder; with no restaurant the copy is destroyed so that
    // it does not pile up under the machine.
    if (auto* restaurant = RestaurantController::instance)
        restaurant->KeepItemOnHolder(copy);
    else
        engine::Engine::Current().Destroy(copy->Owner());
}
