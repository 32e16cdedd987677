/*
 * Takes the player from a lost level to a replay or the map. While the countdown runs,
 * RestartLevel asks for a rewarded ad instead of reloading, and the reward returns through
 * giveRewrd to ReplayLevelWithBoostReward. The countdown, the button text and RestartLevel share
 * isPlayWithBoostReward. The replay and map paths test leaving_ first, and it is set just before a
 * scene load, so a second press or a late reward cannot start another load.
 */
#include "level/GameReplayPopUpController.h"

#include "ads/AdsManager.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "level/GamingInterfaceController.h"

using GBC = GameBoosterController;
using GCC = GameConstentController;

void GameReplayPopUpController::OnFirstRun() {
    if (GamingInterfaceController* level = GamingInterfaceController::instance) {
        if (hadafImage && level->distinationImag) hadafImage->SetSprite(level->distinationImag->sprite);
        if (hadafValue) hadafValue->SetText(std::to_string(level->overAllDistinationValue));
        // A negative index means the level has no side target, and the icon is hidden.
        const bool hasSide = GamingInterfaceController::SideTargetIndex(level->otherDistination) >= 0;
        if (sideTargetImg) {
            sideTargetImg->Object().SetActive(hasSide);
            if (hasSide && level->otherDistinationImage) sideTargetImg->SetSprite(level->otherDistinationImage->sprite);
        }
        if (levelNo)
            levelNo->SetText(engine::Localisation::Translate("LEVEL") + std::to_string(level->StageNumber) + "-" +
                             std::to_string(level->subStageNo));
    }
    // The lost level's boosters end here; what is ticked now is what the replay gets.
    GBC::ResetActiveBooster();
    UpdateBoosterCondition();
    // The flag keeps a repeated run from subscribing twice and tells OnDestroyed whether there is
    // anything to undo.
    if (!subscribed_) {
        GameEventController::giveRewrd.Subscribe(this, &GameReplayPopUpController::ReplayLevelWithBoostReward);
        subscribed_ = true;
    }
    if (AdsManager::Instance().IsAdmobRewardedReady(AdsType::admobAds)) {
        // The flag must be set before the routine starts, because its loop ends as soon as the
        // flag is false.
        isPlayWithBoostReward = true;
        counter_ = kBoostCountdownStart;
        if (boostCounter) boostCounter->Object().SetActive(true);
        ShowReplayText();
        StartRoutine(BoostCountdownRoutine());
    } else {
        isPlayWithBoostReward = false;
        if (boostCounter) boostCounter->Object().SetActive(false);
        if (boostCounterImage) boostCounterImage->Object().SetActive(false);
        ShowReplayText();
    }
}

void GameReplayPopUpController::OnDestroyed() {
    if (subscribed_) GameEventController::giveRewrd.Unsubscribe(this, &GameReplayPopUpController::ReplayLevelWithBoostReward);
    subscribed_ = false;
    GameBoosterUserInterFaceController::OnDestroyed();
}

void GameReplayPopUpController::ShowReplayText() {
    if (!replaytext) return;
    std::string text = engine::Localisation::Translate("Replay");
    // With counter_ at 15, a second line reading "( 15s )" follows the translated word.
    if (isPlayWithBoostReward) text += "\n( " + std::to_string(counter_) + "s )";
    replaytext->SetText(text);
    if (boostCounter && isPlayWithBoostReward) boostCounter->SetText(std::to_string(counter_));
}

engine::Routine GameReplayPopUpController::BoostCountdownRoutine() {
    while (isPlayWithBoostReward) {
        co_await engine::WaitRealtime(kBoostCountdownStep);
        --counter_;
        if (!purchaseBoosterPng.empty()) {
            // The index wraps: with four pictures it goes 1, 2, 3, 0.
            boostCount = (boostCount + 1) % static_cast<int>(purchaseBoosterPng.size());
            if (boostCounterImage) boostCounterImage->SetSprite(purchaseBoosterPng[static_cast<size_t>(boostCount)]);
        }
        // Zero is still shown; the offer ends at -1. From 15 that takes 16 steps, about 11.2 s.
        if (counter_ < 0) {
            isPlayWithBoostReward = false;
            if (boostCounter) boostCounter->Object().SetActive(false);
            if (boostCounterImage) boostCounterImage->Object().SetActive(false);
        }
        // Once the flag is cleared, this last call drops the seconds from the button.
        ShowReplayText();
    }
}

void GameReplayPopUpController::RestartLevel() {
    if (leaving_) return;
    PlayClick();
    // Lives are checked before the ad, so a player who cannot replay is not asked to watch one.
    if (GameBusinessModel::Lives() <= 0 && !GameBusinessModel::InfiniteEnergyActivated()) {
        if (GamingInterfaceController::instance) GamingInterfaceController::instance->DisplayLivesPopUp();
        return;
    }
    // leaving_ stays false while the ad is requested, since the reward handler would otherwise
    // refuse the reward.
    if (isPlayWithBoostReward) {
        ShowBoostRewardAd();
        return;
    }
    ReloadLevel();
    if (engine::SceneObject* popUp = Owner()) popUp->SetActive(false);
    if (GamingInterfaceController* level = GamingInterfaceController::instance; level && level->headOfPOpUp)
        level->headOfPOpUp->SetActive(false);
}

void GameReplayPopUpController::ShowBoostRewardAd() {
    AdsManager::Instance().ShowRewardedVideos(RewardType::ReplayBoostReward, AdsType::admobAds);
}

void GameReplayPopUpController::ReplayLevelWithBoostReward() {
    // Rewards of other kinds are ignored, and rewardSet keeps one ad from paying twice.
    if (GCC::currentActiveReward != RewardType::ReplayBoostReward || GCC::rewardSet || leaving_) return;
    GCC::rewardSet = true;
    GBC::ActivateRandomBoost();
    ReloadLevel();
}

// boostCount follows the number of pictures, which may differ from the number of boosters, so an
// index outside the booster range falls back to 0.
void GameReplayPopUpController::ReplayLevelWithRewardBoost() {
    if (leaving_) return;
    // The booster shown is a replay grant: switched on, and its activation
    // at the level start is free.
    const int index = boostCount >= 0 && boostCount < GBC::kBoosterCount ? boostCount : 0;
    GBC::SetActive(index, true);
    GBC::aya_Da_Booster_dy_ReplyPopUp_Na_Active_Showya_Di = true;
    ReloadLevel();
}

void GameReplayPopUpController::LoadToMap() {
    if (leaving_) return;
    leaving_ = true;
    PlayClick();
    // The time scale and pause flag are reset before loading, so the map does not start frozen.
    engine::Engine::Current().SetTimeScale(1.0f);
    GCC::gamePaused = false;
    // Only the win's continue asks the map for the won-level animation.
    GCC::isLvlEnd = false;
    // Boosters ticked in this popup are dropped on the way to the map, whereas ReloadLevel keeps
    // them for the replay.
    GBC::ResetActiveBooster();
    GCC::LoadScene(GCC::liveMapName, false);
}

// A failed purchase returns before the panel is refreshed or its dialogue dismissed.
void GameReplayPopUpController::BoosterPurchaseKa() {
    if (!BuyThreeForGems()) {
        if (GamingInterfaceController::instance) GamingInterfaceController::instance->ShowGemsOffer();
        return;
    }
    ChangeValaueOfBooster();
    DismissPurchaseBoostDialogue();
}

// Shared end of the replay paths. Callers switch on any booster before calling it. Without a level
// controller the scene name comes from sceneToLoad.
void GameReplayPopUpController::ReloadLevel() {
    leaving_ = true;
    engine::Engine::Current().SetTimeScale(1.0f);
    GCC::gamePaused = false;
    GCC::isLvlEnd = false;
    const std::string scene =
        GamingInterfaceController::instance ? GamingInterfaceController::instance->sceneName : GCC::sceneToLoad;
    GCC::LoadScene(scene, false);
}
