/*
 * A tapped machine goes through one run at a time: a tap leads to the start step, which closes the
 * lid and starts two timers, and the completion step makes the items and returns the machine to
 * idle. The running flag ties these together, turning away further starts until completion clears
 * it. Refresh must come first, because it picks the lid sprites that the later steps show.
 */
#include "kitchen/TapStartedItemMaker.h"

#include "boosters/GameBoosterController.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "kitchen/ReadyToServeItem.h"
#include "kitchen/RestaurantTutorials.h"
#include "kitchen/UpgradeSprites.h"
#include "model/GamePlayState.h"

void TapStartedItemMaker::RefreshItemCondition() {
    UpgradeSprites::Pick(openDoor, advanceNumber, currentOpenDoor, *this, "openDoor");
    UpgradeSprites::Pick(closedDoor, advanceNumber, currentClosedDoor, *this, "closedDoor");
    // Below the unlock level the machine is hidden and the refresh ends here, so its look and its
    // item template stay as they were.
    if (GamePlayState::aciveLevelNumber < levelNumberToUnlockThisItem) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(advanceNumber >= itemUnlockNumber);
    ShowLid(currentOpenDoor);
    std::string look;
    if (auto* image = ItemImage(); image && UpgradeSprites::Pick(advanceSprite, advanceNumber, look, *this, "advanceSprite")) {
        image->SetSprite(look);
        image->SetNativeSize();
    }
    if (auto* item = readyMadeServeItem.Get()) item->RefreshItemCondition();
}

void TapStartedItemMaker::OnTap() {
    // Tested before the guidance stop, so a tap during a run leaves the guidance alone.
    if (isMachineIsStart) return;
    RestaurantTutorials::Stop();
    DoStartMakingItems();
}

void TapStartedItemMaker::DoStartMakingItems() {
    // Must precede both timers below, since each takes its length from durationToMake.
    if (GameBoosterController::user_Sara_RepidCook_Booster_Active_Dy) durationToMake = kInstantMakeDuration;
    if (isMachineIsStart) return;
    BeginRun();
    ShowLid(currentClosedDoor);
    if (auto* item = readyMadeServeItem.Get())
        if (auto* fill = item->itemFillImage.Get()) {
            fill->fillAmount = 0.0f;
            engine::UiTweens::Fill(fill, 1.0f, durationToMake);
        }
    // The run may outlast the machine, so the callback holds a handle and does nothing once the
    // machine is gone.
    engine::Ref<TapStartedItemMaker> self(this);
    RunProgress([self] {
        if (auto* maker = self.Get()) maker->CompleteRun();
    });
}

void TapStartedItemMaker::CompleteRun() {
    if (oneItemDevlivery) {
        // One portion, without the cooked sound.
        MakeOneItem();
    } else {
        ShowLid(currentOpenDoor);
        // The bound is inclusive, so a run makes one item more than the level: level 0 gives one,
        // level 2 gives three.
        for (int i = 0; i <= advanceNumber; ++i) MakeOneItem();
    }
    if (auto* progress = durationCounterFillImage.Get()) progress->Object().SetActive(false);
    isMachineIsStart = false;
    if (auto* t = durationTimer.Get()) t->SetActive(false);
    RestaurantTutorials::Advance();
    if (auto* item = readyMadeServeItem.Get())
        if (auto* fill = item->itemFillImage.Get()) fill->fillAmount = 0.0f;
}

void TapStartedItemMaker::ShowLid(const std::string& sprite) const {
    engine::Image* lid = ovenDoorView.Get();
    if (lid == nullptr || sprite.empty()) return;
    lid->SetSprite(sprite);
}
