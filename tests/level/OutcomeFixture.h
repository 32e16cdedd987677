#pragma once
// The level scene of the level-controller tests (head-up display, every
// popup, the controller; no kitchen, no customers), with the booster state
// cleared and, on request, an ad network whose rewarded ad is ready.
#include <memory>
#include <string>

#include "ads/AdNetwork.h"
#include "ads/AdsManager.h"
#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "engine/platform/Reachability.h"
#include "level/GamingInterfaceControllerFixture.h"

namespace outcometest {

// A network with a rewarded ad always loaded; it counts the ads shown and
// pays nothing by itself: the test pays, as a player who watched to the end.
class ReadyRewardedNetwork : public AdNetwork {
public:
    explicit ReadyRewardedNetwork(int* shown) : shown_(shown) {}
    void Initialize(const AdUnitIds&, AdsType) override {}
    bool IsRewardedReady(AdsType) const override { return true; }
    void LoadRewarded(AdsType) override {}
    bool ShowRewarded(AdsType) override {
        ++*shown_;
        return true;
    }
    bool IsInterstitialLoaded(AdsType) const override { return false; }
    void LoadInterstitial(AdsType) override {}
    bool ShowInterstitial(AdsType) override { return false; }

private:
    int* shown_;
};

class OutcomeTest : public leveltest::LevelControllerTest {
protected:
    using GCC = GameConstentController;
    using GBM = GameBusinessModel;
    using GBC = GameBoosterController;

    void SetUp() override {
        LevelControllerTest::SetUp();
        GBC::ResetForTests();
    }
    void TearDown() override {
        LevelControllerTest::TearDown();
        GBC::ResetForTests();
        AdsManager::UseNetwork(nullptr);
        engine::Reachability::Set(engine::Reachability::NotReachable);
    }

    // Online, with a rewarded ad ready on every network.
    void RewardedAdsReady() {
        engine::Reachability::Set(engine::Reachability::ViaLocalArea);
        AdsManager::UseNetwork(std::make_unique<ReadyRewardedNetwork>(&adsShown));
    }
    // The player watched the ad to the end; the façade pays on its next frame.
    void WatchTheAd() {
        AdsManager::PostRewardEarned();
        Frame();
    }

    void SetGems(int gems) { GBM::HardCurrencyGems(gems - GBM::HardCurrencyGems()); }
    void SetCoins(int coins) { GBM::SoftCurrencyCoins(coins - GBM::SoftCurrencyCoins()); }

    // The level scene started as the loading scene would (its name in
    // sceneToLoad); afterwards sceneToLoad is emptied, so that a later scene
    // change shows in it.
    void Start(const SubLevels& chosen) {
        GCC::sceneToLoad = kScene;
        LevelControllerTest::Start(chosen);
        GCC::sceneToLoad = "";
    }
    void StartPlaying(const SubLevels& chosen) {
        Start(chosen);
        Seconds(kTargetPopUpSeconds);
        ASSERT_FALSE(Object("TargetPopUp")->ActiveSelf());
    }

    // A timed level of 5 s with a coins target of 10: `coins` earned from
    // customers (counted as progress too), then the end decision.
    void PlayToTheEnd(const SubLevels& chosen, int coins) {
        StartPlaying(chosen);
        controller->overAllCoinAchieved = coins;
        controller->RefreshTargetValue(coins, 0, 0);
        Seconds(chosen.levelTime + 1.0f);
    }
    void Win(int coins = 120) {
        PlayToTheEnd(leveltest::TimedLevel(5.0f, 10), coins);
        ASSERT_TRUE(Shown("WinPopUp"));
    }
    void ReachTimeUp(int sideTarget = 0) {
        PlayToTheEnd(leveltest::TimedLevel(5.0f, 10, sideTarget), 0);
        ASSERT_TRUE(Shown("OfferPopUp"));
        Seconds(0.6f);  // opened
    }
    // Declines the time-up offer and waits for the lose popup.
    void Lose() {
        ReachTimeUp();
        Tap("OfferPopUp/Button");
        Seconds(1.2f);
        ASSERT_TRUE(Shown("LosePopUp"));
    }
    void OpenReplay() {
        Lose();
        Tap("LosePopUp/ReplayButton");
        Seconds(1.2f);
        ASSERT_TRUE(Shown("ReplayPopUp"));
    }

    int adsShown = 0;
};

}  // namespace outcometest
