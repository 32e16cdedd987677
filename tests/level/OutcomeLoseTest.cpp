// The lose popup and its life, the replay popup with its boosters and its
// boosted replay, the out-of-lives popup, every exit of a level, and the
// reward handshake between the screens that wait for an ad.
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Random.h"
#include "level/GameReplayPopUpController.h"
#include "level/OutcomeFixture.h"

namespace outcometest {
namespace {

using leveltest::TimedLevel;

TEST_F(OutcomeTest, LosingTakesOneLifeUnlessEnergyIsUnlimited) {
    struct Case {
        const char* name;
        int lives;
        bool unlimited;
        int after;
    };
    const Case cases[] = {
        {"full lives", 5, false, 4},
        {"unlimited energy", 3, true, 3},
        {"the last life", 1, false, 0},
        {"none left", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GBM::Lives(c.lives);
        GBM::InfiniteEnergyActivated(c.unlimited);
        Lose();
        EXPECT_EQ(GBM::Lives(), c.after);
        EXPECT_EQ(TextOf("LosePopUp/Target/Achieved"), "0");
        EXPECT_EQ(TextOf("LosePopUp/Target/Total"), "/10");
        EXPECT_EQ(TextOf("LosePopUp/Level"), "LEVEL 4-2");
        EXPECT_FALSE(Shown("OfferPopUp"));
        EXPECT_EQ(world->TimeScale(), 0.0f);
    }
}

TEST_F(OutcomeTest, DecliningTwiceCostsOneLife) {
    GBM::Lives(5);
    ReachTimeUp();
    Tap("OfferPopUp/Button");
    Tap("OfferPopUp/Button");
    Seconds(1.2f);
    controller->DisplayLevelLosePopUp();
    EXPECT_EQ(GBM::Lives(), 4);
}

TEST_F(OutcomeTest, LosingClearsTheUnstoppableChefTask) {
    GBM::Set_Int_PreferenceValue(GCC::MapLevelKey("Hometown_Map"), 12);
    engine::DevicePreferences::SetInt("UnstoppableChef", 1);
    const std::string key = GCC::DailyAgendaKey(TaskType::UnstoppableChef);
    GBM::Set_Int_PreferenceValue(key, 3);
    Lose();
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(key, -1), 0);
}

TEST_F(OutcomeTest, ReplayOpensTheReplayPopupWithTheLevelsTargetAndNoAdOffer) {
    OpenReplay();
    EXPECT_FALSE(Shown("LosePopUp"));
    EXPECT_EQ(TextOf("ReplayPopUp/Level"), "LEVEL 4-2");
    EXPECT_EQ(TextOf("ReplayPopUp/Target/Value"), "10");
    EXPECT_EQ(SpriteOf("ReplayPopUp/Target/Icon"), "hud/icon_coins");
    EXPECT_FALSE(Shown("ReplayPopUp/SideTarget"));
    EXPECT_EQ(TextOf("ReplayPopUp/ReplayButton/Label"), "Replay");
    EXPECT_FALSE(Shown("ReplayPopUp/BoostCounter/Text"));
    EXPECT_EQ(adsShown, 0);
}

TEST_F(OutcomeTest, ReplayWithoutALifeShowsTheOutOfLivesPopupInstead) {
    GBM::Lives(1);
    OpenReplay();
    ASSERT_EQ(GBM::Lives(), 0);
    Tap("ReplayPopUp/ReplayButton");
    Seconds(0.6f);
    EXPECT_TRUE(Shown("ZeroLivesPopUp/Panel"));
    EXPECT_EQ(GCC::sceneToLoad, "");
    Tap("ZeroLivesPopUp/Panel/CloseButton");
    Seconds(0.6f);
    EXPECT_FALSE(Shown("ZeroLivesPopUp"));
    // With unlimited energy the replay goes ahead.
    GBM::InfiniteEnergyActivated(true);
    Tap("ReplayPopUp/ReplayButton");
    EXPECT_EQ(GCC::sceneToLoad, kScene);
}

TEST_F(OutcomeTest, ReplayKeepsTheBoostersPickedInTheReplayPopupAndNotThoseOfTheLostLevel) {
    GBM::Set_Int_PreferenceValue(GCC::MapLevelKey("Hometown_Map"), 40);  // everything but auto serve unlocked
    GBC::AmountOfFireProof(1);
    GBC::AmountOfTwiceCoins(2);
    GBC::SetActive(GBC::kDoubleCoins, true);  // switched on before the lost level, paid at its start
    OpenReplay();
    EXPECT_EQ(GBC::AmountOfTwiceCoins(), 1);
    EXPECT_FALSE(GBC::IsActive(GBC::kDoubleCoins));
    EXPECT_FALSE(Shown("ReplayPopUp/Boosters/Row/DoubleCoins/Tick"));
    Tap("ReplayPopUp/Boosters/Row/NoBurn");
    EXPECT_TRUE(Shown("ReplayPopUp/Boosters/Row/NoBurn/Tick"));
    EXPECT_EQ(TextOf("ReplayPopUp/Boosters/Row/NoBurn/Badge/Count"), "1");
    Tap("ReplayPopUp/ReplayButton");
    EXPECT_EQ(GCC::sceneToLoad, kScene);
    EXPECT_TRUE(GBC::IsActive(GBC::kNoBurn));
    EXPECT_EQ(GBC::AmountOfFireProof(), 1);  // taken when the replayed level starts
    EXPECT_EQ(world->TimeScale(), 1.0f);
    EXPECT_FALSE(Shown("ReplayPopUp"));
}

TEST_F(OutcomeTest, WithAReadyAdTheReplayButtonCountsFifteenDownToZeroOneStepEveryPointSevenSeconds) {
    RewardedAdsReady();
    Lose();
    Tap("LosePopUp/ReplayButton");
    auto* replay = Object("ReplayPopUp")->GetComponent<GameReplayPopUpController>();
    ASSERT_NE(replay, nullptr);
    struct Step {
        std::string label, picture;
        double at;
    };
    std::vector<Step> steps;
    for (int frame = 0; frame < 60 * 14; ++frame) {
        Frame();
        const std::string label = TextOf("ReplayPopUp/ReplayButton/Label");
        if (!label.empty() && (steps.empty() || label != steps.back().label))
            steps.push_back({label, SpriteOf("ReplayPopUp/BoostCounter/Picture"), world->GetTime().unscaledTime});
    }
    // 15, 14, ... 0, then the plain replay button.
    ASSERT_EQ(steps.size(), 17u);
    for (int shown = 15; shown >= 0; --shown)
        EXPECT_EQ(steps[static_cast<size_t>(15 - shown)].label, "Replay\n( " + std::to_string(shown) + "s )");
    EXPECT_EQ(steps.back().label, "Replay");
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_NEAR(steps[i].at - steps[i - 1].at, 0.7, 1.0 / 60 + 1e-6) << i;
        // The booster picture moves on with every step.
        if (i < steps.size() - 1) {
            EXPECT_NE(steps[i].picture, steps[i - 1].picture) << i;
        }
    }
    EXPECT_FALSE(replay->isPlayWithBoostReward);
    EXPECT_FALSE(Shown("ReplayPopUp/BoostCounter/Text"));
}

TEST_F(OutcomeTest, TheBoostedReplayAdSwitchesOnOneBoosterForFree) {
    RewardedAdsReady();
    GBC::AmountOfKhplaServing(1);
    GBC::AmountOfRepidCOok(1);
    GBC::AmountOfTwiceCoins(1);
    GBC::AmountErnMoreCoinsCombo(1);
    GBC::AmountOfFireProof(1);
    OpenReplay();
    Tap("ReplayPopUp/ReplayButton");
    EXPECT_EQ(adsShown, 1);
    EXPECT_EQ(GCC::currentActiveReward, RewardType::ReplayBoostReward);
    EXPECT_EQ(GCC::sceneToLoad, "");  // not before the ad pays
    WatchTheAd();
    int on = 0;
    for (int i = 0; i < GBC::kBoosterCount; ++i) {
        on += GBC::IsActive(i) ? 1 : 0;
        EXPECT_EQ(GBC::Stock(i), 1) << i;
    }
    EXPECT_EQ(on, 1);
    EXPECT_TRUE(GBC::aya_Da_Booster_dy_ReplyPopUp_Na_Active_Showya_Di);
    EXPECT_EQ(GCC::sceneToLoad, kScene);
    EXPECT_EQ(world->TimeScale(), 1.0f);
}

// One payout while two screens wait: the replay popup (a boosted replay) and
// the out-of-lives popup on top of it (a free life).
TEST_F(OutcomeTest, APayoutGrantsOnlyTheScreenOfTheRecordedRewardAndOnlyOnce) {
    struct Case {
        RewardType type;
        int lives;
        bool replayed;
    };
    for (const Case& c : {Case{RewardType::GiveFreeEnergy, 1, false}, Case{RewardType::ReplayBoostReward, 0, true},
                          Case{RewardType::DoubleReward, 0, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TearDown();
        SetUp();
        GBM::Lives(1);
        OpenReplay();
        controller->DisplayLivesPopUp();
        Seconds(0.6f);  // both screens now listen to giveRewrd
        ASSERT_TRUE(Shown("ZeroLivesPopUp/Panel"));
        GCC::currentActiveReward = c.type;
        GCC::rewardSet = false;
        GameEventController::InvokeGiveReward();
        GameEventController::InvokeGiveReward();
        EXPECT_EQ(GBM::Lives(), c.lives);
        EXPECT_EQ(GCC::sceneToLoad == kScene, c.replayed);
        int on = 0;
        for (int i = 0; i < GBC::kBoosterCount; ++i) on += GBC::IsActive(i) ? 1 : 0;
        EXPECT_EQ(on, c.replayed ? 1 : 0);
    }
}

TEST_F(OutcomeTest, OnlyTheWinsContinueAsksTheMapForTheWonLevelAnimation) {
    struct Case {
        const char* name;
        std::function<void()> leave;
        bool isLvlEnd;
        int livesTaken;
    };
    const Case cases[] = {
        {"continue after a win",
         [this] {
             Win();
             Tap("WinPopUp/Button");
         },
         true, 0},
        {"back to the map from the lose popup",
         [this] {
             Lose();
             Tap("LosePopUp/Button");
         },
         false, 1},
        {"the replay popup's map button",
         [this] {
             OpenReplay();
             Tap("ReplayPopUp/MapButton");
         },
         false, 1},
        {"replaying",
         [this] {
             OpenReplay();
             Tap("ReplayPopUp/ReplayButton");
         },
         false, 1},
        {"leaving from the pause popup",
         [this] {
             StartPlaying(TimedLevel(30.0f, 10));
             Tap("HUD/PauseButton");
             Seconds(0.6f);
             Tap("PausePopUp/LeaveButton");
             Tap("PausePopUp/LeaveButton");  // one life, however often pressed
         },
         false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GBM::Lives(5);
        GCC::isLvlEnd = true;  // left over from a level won earlier
        GBC::AmountOfFireProof(1);
        GBC::SetActive(GBC::kNoBurn, true);  // paid for when the level started
        c.leave();
        EXPECT_EQ(GCC::isLvlEnd, c.isLvlEnd);
        // Back on the map no booster is on, so the next level charges none
        // by itself; a replay keeps only what was picked for it.
        EXPECT_FALSE(GBC::IsActive(GBC::kNoBurn));
        EXPECT_EQ(GBC::AmountOfFireProof(), 0);
        EXPECT_EQ(5 - GBM::Lives(), c.livesTaken);
        EXPECT_EQ(world->TimeScale(), 1.0f);
        EXPECT_FALSE(GCC::sceneToLoad.empty());  // a scene change was asked for
    }
}

}  // namespace
}  // namespace outcometest
