// The lose popup and its life, the replay popup with its boosters and its
// boosted replay, the out-of-lives popup, every exit of a level, and the
// reward handshake between the screens that wait for an ad.
#include <functional>
#include <ostream>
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
        bool lifeShownTaken;  // "-1 life" on the popup
    };
    // The last two cases mark the lower edge: 1 life goes to 0 and is shown as taken, while 0
    // stays 0 and the popup must not claim that a life went.
    const Case cases[] = {
        {"full lives", 5, false, 4, true},
        {"unlimited energy", 3, true, 3, false},
        {"the last life", 1, false, 0, true},
        {"none left", 0, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework sets the fixture up once per test, not once per case. Tearing down first
        // and setting up again gives this case a fresh world and keeps the calls paired with the
        // framework's own.
        TearDown();
        SetUp();
        GBM::Lives(c.lives);
        GBM::InfiniteEnergyActivated(c.unlimited);
        Lose();
        EXPECT_EQ(GBM::Lives(), c.after);
        EXPECT_EQ(Shown("LosePopUp/LifeLost"), c.lifeShownTaken);
        EXPECT_EQ(TextOf("LosePopUp/Target/Achieved"), "0");
        EXPECT_EQ(TextOf("LosePopUp/Target/Total"), "/10");
        EXPECT_EQ(TextOf("LosePopUp/Level"), "LEVEL 4-2");
        EXPECT_FALSE(Shown("OfferPopUp"));
        // The lose popup keeps the game stopped; its waits therefore cannot depend on scaled time.
        EXPECT_EQ(world->TimeScale(), 0.0f);
    }
}

// Declared early because the two types need each other: the case holds a function that takes the
// fixture, and the fixture takes the case as its parameter type.
class LoseReasonTest;
struct LoseReasonCase {
    const char* name;
    std::function<void(LoseReasonTest&)> lose;
    const char* reason;
};
// The test framework finds this by argument lookup, so it must stay in the namespace of
// LoseReasonCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LoseReasonCase& c, std::ostream* os) { *os << c.name; }

// The fixture's helpers are protected. These using-declarations make the needed ones public, so
// that the free function below and the lambdas in the parameter list can drive the level from
// outside the class.
class LoseReasonTest : public OutcomeTest, public ::testing::WithParamInterface<LoseReasonCase> {
public:
    using OutcomeTest::Lose;
    using OutcomeTest::Seconds;
    using OutcomeTest::StartPlaying;
    using OutcomeTest::Tap;
    // Same purpose as the using-declarations, for the controller pointer: the cases call the
    // grants on it directly.
    GamingInterfaceController* Controller() const { return controller; }
};

// Breaks side target `code` twice: the second chance is taken, then the
// second breach loses.
void BreakSideTargetTwice(LoseReasonTest& t, int code, void (*breach)()) {
    // Sixty seconds and an unmet coins target leave the breach as the one thing that can end the
    // level during this sequence, which takes about three seconds.
    t.StartPlaying(TimedLevel(60.0f, 10, code));
    breach();
    t.Seconds(0.6f);
    // Grants the second chance straight on the controller, without a tap on the offer, so the case
    // needs neither gems nor an ad. The wait before it lets the offer open, the one after it lets
    // the offer close and play resume before the next breach.
    t.Controller()->GrantSecondToPlayGame();
    t.Seconds(1.2f);
    breach();
    t.Seconds(1.2f);
}

TEST_P(LoseReasonTest, TheLosePopupNamesWhatEndedTheLevelInOneLine) {
    // The parameter plays its level all the way to the loss; what follows only reads the popup.
    GetParam().lose(*this);
    ASSERT_TRUE(Shown("LosePopUp"));
    EXPECT_TRUE(Shown("LosePopUp/Reason"));
    EXPECT_EQ(TextOf("LosePopUp/Reason"), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Outcome, LoseReasonTest,
    ::testing::Values(
        LoseReasonCase{"TimeUpOfferDeclined", [](LoseReasonTest& t) { t.Lose(); },
                       "Time is up!"},
        LoseReasonCase{"ExtraSecondsRanOutToo",
                       [](LoseReasonTest& test) {
                           // The level lasts 3 s, so after 4 s its time is up and the offer is
                           // there. The 32 s after the grant outlast the extra time, and this time
                           // the level is lost without an offer being declined.
                           test.StartPlaying(TimedLevel(3.0f, 10));
                           test.Seconds(4.0f);
                           test.Controller()->GrantMoreTimeToPlayGame();
                           test.Seconds(32.0f);
                       },
                       "Time is up!"},
        LoseReasonCase{"CustomersGone",
                       [](LoseReasonTest& test) {
                           test.StartPlaying(leveltest::CustomerLevel(4, 10));
                           // The level scene of these tests has no customers to run out of, so the
                           // event is raised by hand.
                           GameEventController::InvokeOutOfCustomer();
                           test.Seconds(0.6f);
                           test.Tap("OfferPopUp/Button");
                           test.Seconds(1.2f);
                       },
                       "Out of customers!"},
        LoseReasonCase{"SomethingBurned",
                       [](LoseReasonTest& t) { BreakSideTargetTwice(t, 1, &GameEventController::InvokeItemBurn); },
                       "An item burned!"},
        LoseReasonCase{"ACustomerLeftAngry",
                       [](LoseReasonTest& t) { BreakSideTargetTwice(t, 2, &GameEventController::InvokeAngryCustomer); },
                       "A customer left angry!"},
        LoseReasonCase{"SomethingThrownAway",
                       [](LoseReasonTest& t) { BreakSideTargetTwice(t, 3, &GameEventController::Invoketrashitem); },
                       "An item was thrown away!"},
        LoseReasonCase{"SecondChanceDeclined",
                       [](LoseReasonTest& test) {
                           // Declining the first offer must still name the breach that opened it,
                           // here side target 3, and not the time, of which almost 60 s are left.
                           test.StartPlaying(TimedLevel(60.0f, 10, 3));
                           GameEventController::Invoketrashitem();
                           test.Seconds(0.6f);
                           test.Tap("OfferPopUp/Button");
                           test.Seconds(1.2f);
                       },
                       "An item was thrown away!"}),
    [](const ::testing::TestParamInfo<LoseReasonCase>& info) { return std::string(info.param.name); });

TEST_F(OutcomeTest, DecliningTwiceCostsOneLife) {
    GBM::Lives(5);
    ReachTimeUp();
    Tap("OfferPopUp/Button");
    // The second tap lands while the offer is still closing. The direct call further down then
    // asks for the lose popup once more when it is already up. Neither may take another life, so 5
    // goes to 4 and no lower.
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
    // The default of -1 tells a stored 0 from a missing value: the task's progress of 3 must be
    // written back as 0, not just be absent.
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(key, -1), 0);
}

TEST_F(OutcomeTest, ReplayOpensTheReplayPopupWithTheLevelsTargetAndNoAdOffer) {
    // No ad network is set here, so the popup goes straight to its plain form, with no countdown
    // in the label and no counter text.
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
    // The lost level takes this one life, so the replay popup opens with none left.
    GBM::Lives(1);
    OpenReplay();
    ASSERT_EQ(GBM::Lives(), 0);
    Tap("ReplayPopUp/ReplayButton");
    Seconds(1.1f);
    // It takes the replay popup's place rather than opening over it.
    EXPECT_TRUE(Shown("ZeroLivesPopUp/Panel"));
    EXPECT_FALSE(Shown("ReplayPopUp"));
    // Still empty: the tap on replay was answered with a popup, not with a scene change.
    EXPECT_EQ(GCC::sceneToLoad, "");
    Tap("ZeroLivesPopUp/Panel/CloseButton");
    Seconds(1.1f);
    EXPECT_FALSE(Shown("ZeroLivesPopUp"));
    EXPECT_TRUE(Shown("ReplayPopUp"));  // back, with its way to the map
    // With unlimited energy the replay goes ahead.
    GBM::InfiniteEnergyActivated(true);
    Tap("ReplayPopUp/ReplayButton");
    EXPECT_EQ(GCC::sceneToLoad, kScene);
}

TEST_F(OutcomeTest, RefillingLivesFromTheOutOfLivesPopupBringsTheReplayPopupBack) {
    GBM::Lives(1);
    SetGems(60);
    OpenReplay();
    Tap("ReplayPopUp/ReplayButton");
    Seconds(1.1f);
    ASSERT_TRUE(Shown("ZeroLivesPopUp/Panel"));
    Tap("ZeroLivesPopUp/Panel/Refill");
    Seconds(1.1f);
    // From 0 to 5 lives in one tap. The replay popup then returns by itself, and its button now
    // starts the level because a life is there to play with.
    EXPECT_EQ(GBM::Lives(), 5);
    EXPECT_FALSE(Shown("ZeroLivesPopUp"));
    ASSERT_TRUE(Shown("ReplayPopUp"));
    Tap("ReplayPopUp/ReplayButton");
    EXPECT_EQ(GCC::sceneToLoad, kScene);
}

TEST_F(OutcomeTest, ReplayKeepsTheBoostersPickedInTheReplayPopupAndNotThoseOfTheLostLevel) {
    GBM::Set_Int_PreferenceValue(GCC::MapLevelKey("Hometown_Map"), 40);  // everything but auto serve unlocked
    GBC::AmountOfFireProof(1);
    // The two stocks tell the two levels apart: double coins belongs to the level about to be
    // lost, fire proof to the replay.
    GBC::AmountOfTwiceCoins(2);
    GBC::SetActive(GBC::kDoubleCoins, true);  // switched on before the lost level, paid at its start
    OpenReplay();
    // One of the two was charged when the lost level started. Losing does not give it back, and
    // the switch must be off again, or the replay would charge the second one unasked.
    EXPECT_EQ(GBC::AmountOfTwiceCoins(), 1);
    EXPECT_FALSE(GBC::IsActive(GBC::kDoubleCoins));
    EXPECT_FALSE(Shown("ReplayPopUp/Boosters/Row/DoubleCoins/Tick"));
    Tap("ReplayPopUp/Boosters/Row/NoBurn");
    EXPECT_TRUE(Shown("ReplayPopUp/Boosters/Row/NoBurn/Tick"));
    // The badge still says 1 after the tick: picking a booster only marks it.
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
    // OpenReplay is not used here, because it waits 1.2 s after the tap. At 0.7 s a step the first
    // label would be gone before the loop could record it.
    Lose();
    Tap("LosePopUp/ReplayButton");
    auto* replay = Object("ReplayPopUp")->GetComponent<GameReplayPopUpController>();
    ASSERT_NE(replay, nullptr);
    struct Step {
        std::string label, picture;
        double at;
    };
    std::vector<Step> steps;
    // Fourteen seconds of frames: the sixteen counts take 16 x 0.7 = 11.2 s, which leaves room for
    // the popups to change places first.
    for (int frame = 0; frame < 60 * 14; ++frame) {
        Frame();
        const std::string label = TextOf("ReplayPopUp/ReplayButton/Label");
        // Keeps a step only when the label changes, with the time of the frame that first showed
        // it. An empty label, as before the popup has filled it in, is no step.
        if (!label.empty() && (steps.empty() || label != steps.back().label))
            steps.push_back({label, SpriteOf("ReplayPopUp/BoostCounter/Picture"), world->GetTime().unscaledTime});
    }
    // 15, 14, ... 0, then the plain replay button.
    ASSERT_EQ(steps.size(), 17u);
    // Step 0 holds 15 and step 15 holds 0; step 16, the last, is the plain label.
    for (int shown = 15; shown >= 0; --shown)
        EXPECT_EQ(steps[static_cast<size_t>(15 - shown)].label, "Replay\n( " + std::to_string(shown) + "s )");
    EXPECT_EQ(steps.back().label, "Replay");
    for (size_t i = 1; i < steps.size(); ++i) {
        // Measured in unscaled time, since the game is stopped while the popup is open. A change
        // can be seen up to one frame late, hence the tolerance of 1/60 s.
        EXPECT_NEAR(steps[i].at - steps[i - 1].at, 0.7, 1.0 / 60 + 1e-6) << i;
        // The booster picture moves on with every step.
        if (i < steps.size() - 1) {
            EXPECT_NE(steps[i].picture, steps[i - 1].picture) << i;
        }
    }
    // Once the count has run out, the button is an ordinary replay again and no longer leads to an
    // ad.
    EXPECT_FALSE(replay->isPlayWithBoostReward);
    EXPECT_FALSE(Shown("ReplayPopUp/BoostCounter/Text"));
}

TEST_F(OutcomeTest, TheBoostedReplayAdSwitchesOnOneBoosterForFree) {
    RewardedAdsReady();
    // One of each in stock, so that a charge for whichever booster the ad switches on would show
    // as 0.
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
    // The payout comes in the frame after the ad reports its end, and that frame is included in
    // this call.
    WatchTheAd();
    int on = 0;
    for (int i = 0; i < GBC::kBoosterCount; ++i) {
        on += GBC::IsActive(i) ? 1 : 0;
        EXPECT_EQ(GBC::Stock(i), 1) << i;
    }
    // Counts the active boosters instead of naming one: the test does not depend on which one is
    // chosen, only that it is a single one and that its stock is untouched.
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
    // All three start at 0 lives after the loss. The energy reward gives one life and no replay,
    // the replay reward starts the level with one booster and gives no life, and the double reward
    // belongs to neither waiting screen, so nothing changes.
    for (const Case& c : {Case{RewardType::GiveFreeEnergy, 1, false}, Case{RewardType::ReplayBoostReward, 0, true},
                          Case{RewardType::DoubleReward, 0, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TearDown();
        SetUp();
        GBM::Lives(1);
        OpenReplay();
        // Opened directly, without the replay button, so that the replay popup goes on waiting
        // underneath.
        controller->DisplayLivesPopUp();
        Seconds(0.6f);  // both screens now listen to giveRewrd
        ASSERT_TRUE(Shown("ZeroLivesPopUp/Panel"));
        // Records by hand the reward type that showing an ad would have recorded; the waiting
        // screens decide by it whether the payout is theirs.
        GCC::currentActiveReward = c.type;
        GCC::rewardSet = false;
        GameEventController::InvokeGiveReward();
        // The second payout must find nobody left to pay: lives stay at 1 in the first case
        // instead of reaching 2.
        GameEventController::InvokeGiveReward();
        EXPECT_EQ(GBM::Lives(), c.lives);
        EXPECT_EQ(GCC::sceneToLoad == kScene, c.replayed);
        int on = 0;
        for (int i = 0; i < GBC::kBoosterCount; ++i) on += GBC::IsActive(i) ? 1 : 0;
        EXPECT_EQ(on, c.replayed ? 1 : 0);
    }
}

TEST_F(OutcomeTest, LeavingAsksFirstAndOnlyTheAnswerLeaveTakesALife) {
    GBM::Lives(5);
    StartPlaying(TimedLevel(60.0f, 10));
    Tap("HUD/PauseButton");
    Seconds(0.6f);
    Tap("PausePopUp/LeaveButton");
    // Read straight after the tap, before the question has even opened: asking alone costs nothing
    // and changes no scene.
    EXPECT_EQ(GBM::Lives(), 5);
    EXPECT_EQ(GCC::sceneToLoad, "");
    Seconds(1.1f);
    // The question takes the pause popup's place, over the same backdrop.
    EXPECT_FALSE(Shown("PausePopUp"));
    ASSERT_TRUE(Shown("LeavePopUp"));
    EXPECT_TRUE(Shown("PopUpBackdrop"));
    EXPECT_EQ(TextOf("LeavePopUp/Title"), "Leave the level?");
    EXPECT_TRUE(Shown("LeavePopUp/LosesLife"));
    EXPECT_EQ(SpriteOf("LeavePopUp/LosesLife/BrokenHeart"), "lives/heart_broken");
    EXPECT_EQ(TextOf("LeavePopUp/LosesLife/Text"), "You will lose a life");
    EXPECT_FALSE(Shown("LeavePopUp/KeepsLife"));
    EXPECT_EQ(world->TimeScale(), 0.0f);

    // "Keep playing": back to the pause popup, nothing taken.
    Tap("LeavePopUp/StayButton");
    Seconds(1.1f);
    EXPECT_FALSE(Shown("LeavePopUp"));
    EXPECT_TRUE(Shown("PausePopUp"));
    EXPECT_TRUE(Shown("PopUpBackdrop"));
    EXPECT_EQ(GBM::Lives(), 5);
    EXPECT_EQ(world->TimeScale(), 0.0f);

    Tap("PausePopUp/LeaveButton");
    Seconds(1.1f);
    Tap("LeavePopUp/LeaveButton");
    // The life goes with the confirmed answer, in the same step that asks for the map scene.
    EXPECT_EQ(GBM::Lives(), 4);
    EXPECT_EQ(GCC::sceneToLoad, GCC::liveMapName);
}

TEST_F(OutcomeTest, WithUnlimitedLivesTheLeaveQuestionSaysNoLifeGoes) {
    GBM::Lives(2);
    GBM::InfiniteEnergyActivated(true);
    StartPlaying(TimedLevel(60.0f, 10));
    Tap("HUD/PauseButton");
    Seconds(0.6f);
    Tap("PausePopUp/LeaveButton");
    Seconds(1.1f);
    EXPECT_FALSE(Shown("LeavePopUp/LosesLife"));
    EXPECT_TRUE(Shown("LeavePopUp/KeepsLife"));
    EXPECT_EQ(TextOf("LeavePopUp/KeepsLife/Text"), "Your lives are unlimited");
    Tap("LeavePopUp/LeaveButton");
    // Leaving does happen here, but the count stays at 2, as the popup promised.
    EXPECT_EQ(GBM::Lives(), 2);
}

TEST_F(OutcomeTest, OnlyTheWinsContinueAsksTheMapForTheWonLevelAnimation) {
    struct Case {
        const char* name;
        std::function<void()> leave;
        // What the flag must be afterwards. It starts as true in each case, so the four exits
        // without a win have to clear it actively.
        bool isLvlEnd;
        int livesTaken;
    };
    // The lambdas hold the fixture, not the world, so they still work after a case has torn the
    // world down and built a new one.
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
             Seconds(1.1f);  // the leave popup takes the pause popup's place
             Tap("LeavePopUp/LeaveButton");
             Tap("LeavePopUp/LeaveButton");  // one life, however often pressed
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
        // With one in stock, the start of the level brings the stock to 0. The checks below expect
        // that charge to stand and the switch to be off after every exit.
        GBC::SetActive(GBC::kNoBurn, true);  // paid for when the level started
        c.leave();
        EXPECT_EQ(GCC::isLvlEnd, c.isLvlEnd);
        // Back on the map no booster is on, so the next level charges none
        // by itself; a replay keeps only what was picked for it.
        EXPECT_FALSE(GBC::IsActive(GBC::kNoBurn));
        EXPECT_EQ(GBC::AmountOfFireProof(), 0);
        // Counted from the 5 lives given above: 0 for the win, 1 for each of the other exits.
        EXPECT_EQ(5 - GBM::Lives(), c.livesTaken);
        EXPECT_EQ(world->TimeScale(), 1.0f);
        EXPECT_FALSE(GCC::sceneToLoad.empty());  // a scene change was asked for
    }
}

}  // namespace
}  // namespace outcometest
