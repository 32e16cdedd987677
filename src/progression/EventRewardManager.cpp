/*
 * Gives a surprise reward after a won event level, then leads on to the next level or the
 * completed panel. Offering subscribes to the completion event, grants the reward into lastReward
 * and opens the panel. Collecting closes the panel and pulses the matching counter, after which
 * the event is raised. Its handler picks the next screen and unsubscribes, so the subscription
 * spans one reward.
 */
#include "progression/EventRewardManager.h"

#include "audio/MusicAndSoundsController.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tween.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "motion/PopUpMotion.h"
#include "progression/EventLevelLine.h"
#include "progression/LevelAndItemUpgradeManagerOfEvent.h"
#include "progression/MapUserInterfaceHandler.h"

using GCC = GameConstentController;

void EventRewardManager::OnCreated() { instance = this; }

void EventRewardManager::OnDestroyed() {
    Unsubscribe();
    // Another manager may have claimed instance since, and its claim must stay.
    if (instance == this) instance = nullptr;
}

void EventRewardManager::OnFirstRun() {
    if (!GCC::levlEventPass) return;
    // Cleared before the offer, so one won level is not rewarded again when the map is next
    // entered.
    GCC::levlEventPass = false;
    OfferUnpredictableTreat();
}

void EventRewardManager::Subscribe() {
    // A second offer before the first is finished must not register the handler twice.
    if (subscribed_) return;
    GameEventController::checkForEventCompleted.Subscribe(this, &EventRewardManager::CheckAndShowReplayEventPanel);
    subscribed_ = true;
}

void EventRewardManager::Unsubscribe() {
    GameEventController::checkForEventCompleted.Unsubscribe(this, &EventRewardManager::CheckAndShowReplayEventPanel);
    subscribed_ = false;
}

void EventRewardManager::OfferUnpredictableTreat() { OfferTreat(SurpriseReward::Draw()); }

void EventRewardManager::OfferTreat(int draw) {
    Subscribe();
    // The reward is granted before the panel opens; CollectTreat only plays the display and moves
    // the flow on.
    lastReward = SurpriseReward::Grant(draw);
    std::string sprite;
    switch (lastReward.flight) {
        case SurpriseReward::Flight::booster:
            // A booster without an entry in boosterSp gets no sprite name, which avoids reading
            // past the end of the list.
            if (lastReward.boosterSprite < static_cast<int>(boosterSp.size()))
                sprite = boosterSp[static_cast<size_t>(lastReward.boosterSprite)];
            break;
        case SurpriseReward::Flight::gems: sprite = gemSprite; break;
        case SurpriseReward::Flight::coins: sprite = coinSprite; break;
        case SurpriseReward::Flight::energy: sprite = energySprite; break;
        case SurpriseReward::Flight::none:
            // Nothing was given: go straight on to the next level.
            CheckAndShowReplayEventPanel();
            return;
    }
    if (engine::Image* image = rewardImage.Get()) image->sprite = sprite;
    if (engine::Text* caption = rewardCaption.Get()) caption->SetText(engine::Localisation::Translate(lastReward.caption));
    engine::SceneObject* panel = rewardPanel.Get();
    // Without a panel there is no button to press, so the reward is collected at once and the flow
    // still reaches the completion check.
    if (!panel) {
        CollectTreat();
        return;
    }
    MusicAndSoundsController::PlayIfAny(GCC::Pop_ShowSound);
    PopUpMotion::Open(panel, PopUpMotion::Options{}.Restart().WithParent());
}

void EventRewardManager::CollectTreat() {
    engine::SceneObject* counter = nullptr;
    switch (lastReward.flight) {
        case SurpriseReward::Flight::gems: counter = gemCounter.Get(); break;
        case SurpriseReward::Flight::coins: counter = coinCounter.Get(); break;
        case SurpriseReward::Flight::energy: counter = energyCounter.Get(); break;
        // A booster has no counter: the pulse is left out, but the routine still runs and raises
        // the event.
        default: break;
    }
    if (engine::SceneObject* panel = rewardPanel.Get()) {
        MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
        PopUpMotion::Close(panel, PopUpMotion::Options{}.Restart().WithParent());
    }
    StartRoutine(FlightThenCheck(counter));
}

engine::Routine EventRewardManager::FlightThenCheck(engine::SceneObject* counter) {
    // The counter may be destroyed during the waits, so it is held by reference and looked up
    // again after them.
    engine::Ref<engine::SceneObject> target(counter);
    co_await engine::WaitRealtime(PopUpMotion::kPopUpSeconds);
    // The counter that received the reward pulses.
    if (engine::SceneObject* shown = target.Get()) {
        // A pulse still running is stopped and the scale reset, so that quick rewards do not start
        // from a half-grown counter.
        engine::Tweens::Kill(shown);
        shown->localScale = engine::Vec2{1.0f, 1.0f};
        engine::Tweens::Scale(shown, 1.25f, 0.2f).SetEase(engine::Ease::OutBack).SetRealtime().OnComplete([target] {
            if (target) engine::Tweens::Scale(target.Get(), 1.0f, 0.2f).SetRealtime();
        });
    }
    // The pulse takes 0.2 seconds up and 0.2 down, so it ends within this 0.65-second wait.
    co_await engine::WaitRealtime(kFlightSeconds);
    GameEventController::InvokeCheckForEventCompleted();
}

// Unlike the event handler, this opens no level dialogue, and it drops the subscription only when
// levels remain.
bool EventRewardManager::CheckIsLevelPlayAble() {
    if (eventRestLevelData && EventLevelLine::IsFinished(*eventRestLevelData)) {
        if (auto* map = mapUserInterfaceHandler.Get()) map->OpenDialogue(RestPanel.Get());
        return true;
    }
    Unsubscribe();
    if (auto* levels = levelManager.Get()) levels->UpdatePlayBtnLevelTxt();
    return false;
}

void EventRewardManager::CheckAndShowReplayEventPanel() {
    // Missing level data counts as unfinished, so the level dialogue is opened instead of the
    // completed panel.
    if (eventRestLevelData && EventLevelLine::IsFinished(*eventRestLevelData)) {
        if (auto* map = mapUserInterfaceHandler.Get()) map->OpenDialogue(RestPanel.Get());
    } else if (auto* levels = levelManager.Get()) {
        levels->OpenLevelDialoguePanel();
    }
    Unsubscribe();
    if (auto* levels = levelManager.Get()) levels->UpdatePlayBtnLevelTxt();
}

void EventRewardManager::ResetEventMapData() {
    if (auto* map = mapUserInterfaceHandler.Get()) map->CloseDialogue(RestPanel.Get());
    if (auto* levels = levelManager.Get()) levels->UpdatePlayBtnLevelTxt();
    StartRoutine(ReopenDialogue());
}

engine::Routine EventRewardManager::ReopenDialogue() {
    // Gives the closing panel time to leave before the level dialogue opens.
    co_await engine::WaitRealtime(kReopenDialogueSeconds);
    if (auto* levels = levelManager.Get()) levels->OpenLevelDialoguePanel();
}
