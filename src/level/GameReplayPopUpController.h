#pragma once
#include <string>

#include "boosters/GameBoosterUserInterFaceController.h"
#include "engine/core/Routine.h"

// The replay popup after a lost level: the level's target, side target and
// label, the booster panel (switch boosters on for the replay), the replay
// and map buttons. When a rewarded ad is ready, the replay button offers a
// boosted replay for 15 steps of 0.7 s: the booster picture cycles and an ad
// that pays replays the level with one random booster for free.
//
// The boosters that were on in the lost level are switched off when the
// popup opens, so the ticks show what the replay will get and the replay
// keeps what the player switches on here.
//
// Hooks:
//  OnCreated   the booster panel's creation.
//  OnFirstRun  (the popup opens) shows the level's target, side target and
//              label, switches off the lost level's boosters, refreshes the
//              panel, subscribes ReplayLevelWithBoostReward to giveRewrd and
//              starts the boost countdown when an ad is ready.
//  OnDestroyed unsubscribes and gives up the panel `instance`.
class GameReplayPopUpController : public GameBoosterUserInterFaceController {
    ENGINE_COMPONENT(GameReplayPopUpController)
public:
    engine::Ref<engine::Image> hadafImage;
    engine::Ref<engine::Text> hadafValue;
    engine::Ref<engine::Image> sideTargetImg;
    engine::Ref<engine::Text> levelNo;
    engine::Ref<engine::Text> replaytext;
    engine::Ref<engine::Text> boostCounter;
    engine::Ref<engine::Image> boostCounterImage;
    engine::Ref<engine::SceneObject> replayDia;
    engine::Ref<engine::SceneObject> disHead;
    // Index of the booster picture shown by the countdown.
    int boostCount = 0;
    // The replay button asks for a rewarded ad while set.
    bool isPlayWithBoostReward = false;

    static constexpr int kBoostCountdownStart = 15;
    static constexpr float kBoostCountdownStep = 0.7f;

    void OnFirstRun() override;
    void OnDestroyed() override;

    // The replay button.
    void RestartLevel();
    // Asks for the rewarded ad of a boosted replay.
    void ShowBoostRewardAd();
    // giveRewrd: the boosted replay's ad paid.
    void ReplayLevelWithBoostReward();
    // Replays with the booster whose picture is shown, free.
    void ReplayLevelWithRewardBoost();
    // The map button.
    void LoadToMap();
    // Buys three of a booster for gems; the level's gem offer opens when
    // gems are short.
    void BoosterPurchaseKa() override;

private:
    engine::Routine BoostCountdownRoutine();
    void ShowReplayText();
    void ReloadLevel();
    bool subscribed_ = false;
    bool leaving_ = false;
    int counter_ = 0;
};
