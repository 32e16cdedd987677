/*
 * Runs one cooking slot through arrival, cooking, burning and release. KeepItemOnStove moves the
 * item in, and each later stage starts from the completion of the tween before it: the move starts
 * cooking, and cooking starts burning unless a booster or guidance level ends it there. Both timed
 * stages share one tween and one fill image, so only one timer runs per stove. The item's flags
 * record the stage, and a separate routine watches the fill to show the warning flame.
 */
#include "kitchen/Stove.h"

#include "audio/MusicAndSoundsController.h"
#include "boosters/GameBoosterController.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "events/GameEventController.h"
#include "kitchen/CookingItem.h"
#include "kitchen/RestaurantTutorials.h"
#include "kitchen/UpgradeSprites.h"
#include "model/GamePlayState.h"

using engine::Ref;

void Stove::RefreshOvenOrStoveCondition() {
    // The level gate comes before the upgrade gate: with levelToUnlock 5, level 4 hides the stove
    // and returns whatever its upgrade, and level 5 goes on to the check below.
    if (GamePlayState::aciveLevelNumber < levelToUnlock) {
        Object().SetActive(false);
        return;
    }
    // This only sets the flag and never clears it. With unlockNumber 2, an enhancementNumber of 1
    // leaves isOvenIsUnlock as it was, so a slot marked usable beforehand stays usable.
    if (enhancementNumber >= unlockNumber) isOvenIsUnlock = true;
    Object().SetActive(isOvenIsUnlock);
    std::string look;
    if (auto* image = ovenViewImage.Get();
        image && UpgradeSprites::Pick(ovenEnchancement, enhancementNumber, look, *this, "ovenEnchancement")) {
        image->SetSprite(look);
        image->SetNativeSize();
    }
}

void Stove::KeepItemOnStove(CookingItem* item) {
    if (item == nullptr) return;
    cookingItem = item;
    if (GameBoosterController::user_Sara_RepidCook_Booster_Active_Dy) CookingDuration = kInstantCookDuration;
    item->itemStove = this;

    engine::SceneObject& itemObject = item->Object();
    // First child, so the stove's own parts (timer, effects) draw over it.
    itemObject.SetParent(Owner(), true);
    itemObject.SetAsFirstSibling();
    const engine::SceneObject* start = placeItemPos.Get();
    itemObject.SetWorldPosition(start ? start->WorldPosition() : Object().WorldPosition());
    // The slot counts as taken before the 0.3 s move ends, so a second item is not offered a stove
    // that is about to be used.
    isOvenIsEmpty = false;

    if (auto* image = item->thisItemImage.Get()) {
        // The picture ignores touches until cooking completes, which turns raycastTarget on again.
        image->raycastTarget = false;
        image->SetSprite(item->unCookedSprite);
        image->SetNativeSize();
    }
    item->isUnCook = false;

    // The callbacks hold Refs because the stove or the item may be destroyed while a tween runs;
    // the next stage then does not start.
    Ref<Stove> self(this);
    Ref<CookingItem> cooking(item);
    engine::Tweens::Move(&itemObject, Object().WorldPosition(), kArrivalSeconds).OnComplete([self, cooking] {
        if (self && cooking) self->DoStartCookingItems(cooking.Get());
    });
}

void Stove::DoStartCookingItems(CookingItem* item) {
    if (item == nullptr) return;
    if (!cookingEffect.empty()) ShowEffect(0, true);
    // Empties the fill and sets the cooking sprites before the timer is shown, so the previous
    // run's look does not appear.
    SetTimerLook(0);
    if (auto* t = timer.Get()) t->SetActive(true);

    Ref<Stove> self(this);
    Ref<CookingItem> cooking(item);
    RunTimer(CookingDuration, engine::Ease::Linear, [self, cooking] {
        Stove* stove = self.Get();
        CookingItem* done = cooking.Get();
        if (!stove || !done) return;
        RestaurantTutorials::Advance();
        done->isCooked = true;
        if (auto* image = done->thisItemImage.Get()) {
            image->raycastTarget = true;
            image->SetSprite(done->cookedSprite);
            image->SetNativeSize();
        }
        MusicAndSoundsController::PlayIfAny(GameConstentController::ItemCookedSound);
        if (GameBoosterController::user_Sara_FireProof_Booster_Active_Dy || RestaurantTutorials::IsGuidnessLevel()) {
            // Stays cooked for ever.
            if (auto* t = stove->timer.Get()) t->SetActive(false);
            return;
        }
        stove->DoStartBuringCookingItem(done);
    });
}

void Stove::DoStartBuringCookingItem(CookingItem* item) {
    if (item == nullptr) return;
    // An earlier burn or DoFreeStove can leave this flag true, and the new watcher would then quit
    // at its first check with a low fill.
    stopCheckFlameCondition = false;
    if (cookingClockFlame) {
        // Ends the watcher of the previous run, so that one routine at a time controls the flame.
        StopRoutine(flameWatcher_);
        flameWatcher_ = StartRoutine(CheckFlameCondition());
    }
    SetTimerLook(1);

    Ref<Stove> self(this);
    Ref<CookingItem> cooking(item);
    RunTimer(combustionDuration, engine::Ease::Linear, [self, cooking] {
        Stove* stove = self.Get();
        CookingItem* burnt = cooking.Get();
        if (!stove || !burnt) return;
        MusicAndSoundsController::PlayIfAny(GameConstentController::ItemBurnSound);
        // Cooked and burnt exclude each other, so the first flag is dropped as the second is set.
        burnt->isCooked = false;
        burnt->isBurn = true;
        if (auto* image = burnt->thisItemImage.Get()) {
            image->SetSprite(burnt->burnSprite);
            image->SetNativeSize();
        }
        if (auto* t = stove->timer.Get()) t->SetActive(false);
        if (GamePlayState::fireProofSideTargetActive) {
            // Only the first burn of the level breaks the side target.
            GamePlayState::fireProofSideTargetActive = false;
            GameEventController::InvokeItemBurn();
        }
        if (!stove->cookingEffect.empty()) {
            stove->ShowEffect(0, false);
            stove->ShowEffect(1, true);
        }
        if (auto* flame = stove->cookingClockFlame.Get()) {
            flame->SetActive(false);
            stove->stopCheckFlameCondition = true;
        }
    });
}

engine::Routine Stove::CheckFlameCondition() {
    // The wait matters: the routine is started before SetTimerLook(1) empties the fill, which
    // still stands at 1 from cooking. A check made at once would show the flame immediately.
    co_await engine::FixedStep();
    for (;;) {
        const engine::Image* fill = timerFillViewImg.Get();
        // The fill grows linearly, so with a combustionDuration of 8 s it passes 0.7 after about
        // 5.6 s, and the flame shows for the last 2.4 s or so before the burn hides it.
        if (fill && fill->fillAmount > kFlameFill) {
            if (auto* flame = cookingClockFlame.Get()) flame->SetActive(true);
            co_return;
        }
        if (stopCheckFlameCondition) co_return;
        co_await engine::FixedStep();
    }
}

void Stove::DoFreeStove() {
    isOvenIsEmpty = true;
    if (!cookingEffect.empty()) {
        ShowEffect(0, false);
        ShowEffect(1, false);
    }
    if (auto* flame = cookingClockFlame.Get()) {
        flame->SetActive(false);
        stopCheckFlameCondition = true;
    }
}

void Stove::DoFreeStoveWithSecondChance() {
    CookingItem* item = cookingItem.Get();
    // An item that is still cooking has neither flag set, so it keeps its slot and its timer.
    if (item == nullptr || !(item->isCooked || item->isBurn)) return;
    DoFreeStove();
    // Needed here because DoFreeStove leaves the burning timer running and visible.
    StopTimer();
    engine::Engine::Current().Destroy(item->Owner());
}

void Stove::StopTimer() {
    timerTween_.Kill();
    if (auto* t = timer.Get()) t->SetActive(false);
}

void Stove::ShowEffect(size_t index, bool show) const {
    if (index >= cookingEffect.size()) {
        engine::Log::Write(Object().Path() + ": cookingEffect has no entry " + std::to_string(index) + " (it holds " +
                           std::to_string(cookingEffect.size()) + ")");
        return;
    }
    if (auto* effect = cookingEffect[index].Get()) effect->SetActive(show);
}

void Stove::SetTimerLook(size_t phase) {
    // The phase serves as the list index, so a "no entry for level 1" line about a timer list
    // means the burning phase, not an upgrade level.
    const int level = static_cast<int>(phase);
    std::string look;
    if (auto* t = timer.Get())
        if (auto* back = t->GetComponent<engine::Image>();
            back && UpgradeSprites::Pick(timerBckSide, level, look, *this, "timerBckSide"))
            back->SetSprite(look);
    if (auto* fill = timerFillViewImg.Get()) {
        // Reset outside the sprite lookup, so the fill empties even when the list has no entry for
        // the phase.
        fill->fillAmount = 0.0f;
        if (UpgradeSprites::Pick(timerFrontSide, level, look, *this, "timerFrontSide")) fill->SetSprite(look);
    }
}

void Stove::RunTimer(float seconds, engine::Ease ease, std::function<void()> full) {
    // Starting a timer cancels the one before it, whose completion then never runs.
    timerTween_.Kill();
    if (auto* fill = timerFillViewImg.Get()) {
        fill->fillAmount = 0.0f;
        timerTween_ = engine::UiTweens::Fill(fill, 1.0f, seconds).SetEase(ease).OnComplete(std::move(full));
    } else {
        // A stove without a timer picture still cooks and burns on time.
        timerTween_ = engine::Tweens::Delay(this, seconds, std::move(full));
    }
}
