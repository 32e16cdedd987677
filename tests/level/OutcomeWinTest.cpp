// The win popup and what continuing pays: coins, level progress, keys, the
// double-coins extra and the double reward, behind the interstitial gate.
#include <string>

#include "engine/platform/DevicePreferences.h"
#include "level/OutcomeFixture.h"
#include "level/WinCelebration.h"

namespace outcometest {
namespace {

using leveltest::TimedLevel;

// The purse holds 130 coins and the win is worth 120, so a balance of 130 at the end shows that
// the popup only announces the sum; paying early would give 250. No ad is made ready here, which
// is why the double-reward button stays hidden and the continue button is already up.
TEST_F(OutcomeTest, WinPopupShowsTheLevelsCoinsAndOffersNoDoubleRewardWithoutAnAd) {
    Win(120);
    Seconds(WinCelebration::kCountFrom + WinCelebration::kCountSeconds);  // counted up by now
    EXPECT_EQ(TextOf("WinPopUp/Coins/Text"), "120");
    EXPECT_EQ(TextOf("WinPopUp/Level"), "LEVEL 4-2");
    EXPECT_FALSE(Shown("WinPopUp/Combo"));  // no customer flow here, so no combo coins
    EXPECT_FALSE(Shown("WinPopUp/Twice"));
    EXPECT_FALSE(Shown("WinPopUp/DoubleRewardButton"));
    EXPECT_FALSE(Shown("WinPopUp/Key"));
    EXPECT_TRUE(Shown("WinPopUp/Confetti"));
    ASSERT_TRUE(Shown("WinPopUp/Button"));
    // Alone, the continue button stands in the middle.
    const engine::Vec2 at = Object("WinPopUp/Button")->WorldPosition();
    const engine::Vec2 middle = Object("WinPopUp/ContinuePoint")->WorldPosition();
    EXPECT_NEAR(at.x, middle.x, 0.01f);
    EXPECT_NEAR(at.y, middle.y, 0.01f);
    EXPECT_EQ(world->TimeScale(), 0.0f);
    // Nothing is paid before continue.
    EXPECT_EQ(GBM::SoftCurrencyCoins(), 130);
}

// With the table at 4, winning level 4 is progress, so table and total both rise to 5. With the
// table at 6 the level lies behind the frontier, so 6 and 4 must stay as they were.
TEST_F(OutcomeTest, ContinuePaysTheCoinsRaisesTheLevelNumbersOnlyFromTheFrontierAndLeavesOnce) {
    struct Case {
        const char* name;
        int tableLevel;  // the table's progress number before the win (the level is number 4)
        int tableAfter, totalAfter;
    };
    const Case cases[] = {
        {"the newest level", 4, 5, 5},
        {"a level won before", 6, 6, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp before the body and TearDown after it. Closing and reopening
        // the fixture here gives each row a fresh world while keeping those calls paired.
        TearDown();
        SetUp();
        // Both progress numbers have to be stored before the level is played, since the win is
        // judged against them.
        GBM::Set_Int_PreferenceValue(GCC::TableLevelKey(1, "Hometown_Map"), c.tableLevel);
        GBM::Set_Int_PreferenceValue(GCC::MapLevelKey("Hometown_Map"), 4);
        SetCoins(200);
        SubLevels chosen = TimedLevel(5.0f, 10);
        chosen.assetName = "Rest1_Level4_2";
        PlayToTheEnd(chosen, 120);
        ASSERT_TRUE(Shown("WinPopUp"));
        Tap("WinPopUp/Button");
        Tap("WinPopUp/Button");  // a second press while the map loads pays nothing more
        // Calling the handler directly goes round the button, so the pay-once rule must hold in
        // the controller and not just in a disabled button.
        controller->OnClickContinue();
        // 200 + 120 = 320 after three continues; one extra payment would show as 440.
        EXPECT_EQ(GBM::SoftCurrencyCoins(), 320);
        EXPECT_EQ(GBM::LevelNumberTable(), c.tableAfter);
        EXPECT_EQ(GBM::TotalLevelNumber(), c.totalAfter);
        EXPECT_TRUE(GBM::GetLevelCompleteState(level));
        EXPECT_TRUE(GCC::isLvlEnd);
        EXPECT_TRUE(GCC::isLoadingSceneOpenFromGamePlay);
        EXPECT_EQ(GCC::sceneToLoad, "Hometown_Map");
        // The popup held time at 0, so continuing has to set it back to 1 before the map takes
        // over.
        EXPECT_EQ(world->TimeScale(), 1.0f);
    }
}

// The key depends on two things together: the level must carry one and must not have been
// completed before. The popup's key picture, both key counters and the flag for the level panel's
// animation must agree on the result.
TEST_F(OutcomeTest, AKeyLevelGrantsItsKeyOnItsFirstWinOnly) {
    struct Case {
        const char* name;
        bool haveKey, wonBefore;
        int keys;
    };
    const Case cases[] = {
        {"key level, first win", true, false, 1},
        {"key level won again", true, true, 0},
        {"no key", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        SubLevels chosen = TimedLevel(5.0f, 10);
        chosen.assetName = "Rest1_Level4_2";
        chosen.haveKey = c.haveKey;
        // The earlier win is recorded on the same level data and before play starts, so the coming
        // win finds the level already complete.
        if (c.wonBefore) GBM::SetLevelCompleteState(chosen);
        PlayToTheEnd(chosen, 50);
        ASSERT_TRUE(Shown("WinPopUp"));
        EXPECT_EQ(Shown("WinPopUp/Key"), c.keys > 0);
        Tap("WinPopUp/Button");
        EXPECT_EQ(GBM::TotalKeys(), c.keys);
        EXPECT_EQ(GBM::TableKey(), c.keys);
        EXPECT_EQ(GCC::isAnimateKeyInLevelPanel, c.keys > 0);
    }
}

TEST_F(OutcomeTest, TheDoubleCoinsExtraIsShownAndPaidOnContinue) {
    GBC::user_Sara_TwiceCoins_Booster_Active_Dy = true;
    SetCoins(0);
    StartPlaying(TimedLevel(5.0f, 10));
    // The earnings are written straight into the controller instead of being played for: 60 coins
    // earned and 60 more from the extra.
    controller->overAllCoinAchieved = 60;
    controller->twiceCoinsValueArea = 60;
    controller->RefreshTargetValue(60, 0, 0);
    // Six seconds outlast the five-second level, so the popup opens by itself when time runs out.
    Seconds(6.0f);
    ASSERT_TRUE(Shown("WinPopUp"));
    EXPECT_TRUE(Shown("WinPopUp/Twice"));
    EXPECT_EQ(TextOf("WinPopUp/Twice"), "+60");
    Tap("WinPopUp/Button");
    // 0 + 60 earned + 60 extra = 120, paid in a single continue.
    EXPECT_EQ(GBM::SoftCurrencyCoins(), 120);
}

TEST_F(OutcomeTest, TheDoubleRewardAdMakesTheWinPayTwiceItsCoinsInAll) {
    // This comes before the win so that the popup opens with an ad to offer. In the first test,
    // which leaves it out, the button never appears.
    RewardedAdsReady();
    SetCoins(0);
    Win(120);
    EXPECT_TRUE(Shown("WinPopUp/DoubleRewardButton"));
    EXPECT_FALSE(Shown("WinPopUp/Button"));
    // One second is enough here because part of the 1.5 s has already gone by when Win returns.
    Seconds(1.0f);  // the continue button comes 1.5 s (real time) after the popup
    EXPECT_TRUE(Shown("WinPopUp/Button"));

    Tap("WinPopUp/DoubleRewardButton");
    EXPECT_EQ(adsShown, 1);
    EXPECT_EQ(GCC::currentActiveReward, RewardType::DoubleReward);
    WatchTheAd();
    // The ad pays its 120 at once; the level's own 120 still waits for continue.
    EXPECT_EQ(GBM::SoftCurrencyCoins(), 120);
    EXPECT_FALSE(Shown("WinPopUp/DoubleRewardButton"));
    EXPECT_TRUE(Shown("WinPopUp/DoubleRewardCount"));
    // The label counts up to the reward and is read twice, once on the way at 105 and once after
    // it has settled at 120. The purse does not wait for the counting.
    EXPECT_EQ(TextOf("WinPopUp/DoubleRewardCount"), "+105");
    Seconds(1.6f);
    EXPECT_EQ(TextOf("WinPopUp/DoubleRewardCount"), "+120");
    const engine::Vec2 at = Object("WinPopUp/Button")->WorldPosition();
    // With the ad button gone, continue moves to the middle, as it does when no ad was offered.
    EXPECT_NEAR(at.x, Object("WinPopUp/ContinuePoint")->WorldPosition().x, 0.01f);

    // A second payout of the same kind pays nothing.
    GameEventController::InvokeGiveReward();
    // Read before continue, because a repeated payout would already show as 240 here.
    EXPECT_EQ(GBM::SoftCurrencyCoins(), 120);
    Tap("WinPopUp/Button");
    // 120 from the ad + 120 from continue = 240, twice the level's coins.
    EXPECT_EQ(GBM::SoftCurrencyCoins(), 240);
}

TEST_F(OutcomeTest, ContinueAsksTheInterstitialGate) {
    struct Case {
        const char* name;
        bool adsRemoved, loaded, online;
        bool paidAtOnce;
    };
    // Each of the first three rows differs from the last in exactly one condition, so each
    // condition is shown to be enough by itself to skip the ad.
    const Case cases[] = {
        {"ads removed", true, true, true, true},
        {"no interstitial loaded", false, false, true, true},
        {"offline", false, true, false, true},
        {"an interstitial first", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The capture is created anew for each row, so a log line from one row can't satisfy the
        // check of another.
        engine::Log::Capture log;
        SetCoins(0);
        Win(100);
        // The gate's inputs are set after the win and before the press, so the outcome has to come
        // from their values at continue time.
        GBM::RemoveAds(c.adsRemoved);
        AdsManager::Instance().interstitialLoaded = c.loaded;
        engine::Reachability::Set(c.online ? engine::Reachability::ViaLocalArea : engine::Reachability::NotReachable);
        AdsManager::InterstitalRequested = 1;
        Tap("WinPopUp/Button");
        EXPECT_EQ(GBM::SoftCurrencyCoins(), c.paidAtOnce ? 100 : 0);
        EXPECT_EQ(log.Contains("callto show ad"), !c.paidAtOnce);
        // Nothing is left waiting for an ad that will never close.
        EXPECT_EQ(GamingInterfaceController::afterStagCompletes, !c.paidAtOnce);
        // While the ad is open, neither the coins nor the scene change may happen. Closing it
        // releases both: the purse goes from 0 to 100 and the map is requested. The request
        // counter, set to 1 above, is back at 0 once the ad has been asked for.
        if (!c.paidAtOnce) {
            EXPECT_EQ(AdsManager::InterstitalRequested, 0);
            AdsManager::Instance().InterstitialClosed();
            EXPECT_EQ(GBM::SoftCurrencyCoins(), 100);
            EXPECT_EQ(GCC::sceneToLoad, "Hometown_Map");
            EXPECT_FALSE(GamingInterfaceController::afterStagCompletes);
        }
    }
}

TEST_F(OutcomeTest, AWinCountsTheUnstoppableChefTask) {
    GBM::Set_Int_PreferenceValue(GCC::MapLevelKey("Hometown_Map"), 12);  // daily tasks from level 10
    // The task has to be among today's before the win for the win to count towards it.
    engine::DevicePreferences::SetInt("UnstoppableChef", 1);                // one of today's tasks
    Win();
    // The 0 is the value read when nothing has been stored, so a win that wasn't counted fails
    // here.
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(GCC::DailyAgendaKey(TaskType::UnstoppableChef), 0), 1);
}

}  // namespace
}  // namespace outcometest
