// Keys in a level: Escape (or Android's back button) pauses when nothing is
// open and otherwise takes the top popup's way out; Return (or Space)
// presses the top popup's default button; nothing under a popup hears them.
#include <functional>
#include <ostream>
#include <string>

#include "engine/core/InputAction.h"
#include "level/OutcomeFixture.h"

namespace outcometest {
namespace {

using engine::Key;
using leveltest::TimedLevel;

TEST_F(OutcomeTest, EscapePausesAndClosesThePausePopupAndReturnResumesToo) {
    StartPlaying(TimedLevel(60.0f, 10));
    // KeyDown returns whether something took the key. The result is checked as well as the popup,
    // so a key that works but is reported as unused would also fail.
    EXPECT_TRUE(world->KeyDown(Key::Escape));
    // The wait lets the popup finish opening; popups keep moving even while the time scale is 0.
    Seconds(0.6f);
    EXPECT_TRUE(Shown("PausePopUp"));
    EXPECT_EQ(world->TimeScale(), 0.0f);
    EXPECT_TRUE(world->KeyDown(Key::Escape));
    Seconds(0.7f);
    EXPECT_FALSE(Shown("PausePopUp"));
    EXPECT_EQ(world->TimeScale(), 1.0f);
    // Android's back button is Escape; Return is the pause popup's default: resume.
    EXPECT_TRUE(world->KeyDown(Key::Back));
    Seconds(0.6f);
    ASSERT_TRUE(Shown("PausePopUp"));
    EXPECT_TRUE(world->KeyDown(Key::Return));
    Seconds(0.7f);
    EXPECT_FALSE(Shown("PausePopUp"));
    EXPECT_EQ(world->TimeScale(), 1.0f);
}

// The target popup blocks keys without using them: KeyDown returns false, yet the level below must
// not pause.
TEST_F(OutcomeTest, KeysDuringTheTargetPopupReachNothingBelowIt) {
    Start(TimedLevel(60.0f, 10));
    Seconds(1.0f);
    EXPECT_FALSE(world->KeyDown(Key::Escape));
    EXPECT_FALSE(world->KeyDown(Key::Return));
    // This is as long as the pause popup takes to open in the test above, so a pause started by
    // either key would be visible by now.
    Seconds(0.6f);
    EXPECT_FALSE(Shown("PausePopUp"));
}

// Return and Space press the question's default button, and that must be the one that stays. All
// three keys therefore lead back to the pause popup with the 5 lives untouched.
TEST_F(OutcomeTest, NoKeyLeavesTheLevelFromTheLeaveQuestion) {
    GBM::Lives(5);
    StartPlaying(TimedLevel(60.0f, 10));
    // The keys share one running level, so every pass has to end with play resumed.
    for (Key key : {Key::Escape, Key::Return, Key::Space}) {
        SCOPED_TRACE(engine::KeyName(key));
        world->KeyDown(Key::Escape);
        Seconds(0.6f);
        Tap("PausePopUp/LeaveButton");
        Seconds(1.1f);
        ASSERT_TRUE(Shown("LeavePopUp"));
        EXPECT_TRUE(world->KeyDown(key));
        Seconds(1.1f);
        EXPECT_FALSE(Shown("LeavePopUp"));
        EXPECT_TRUE(Shown("PausePopUp"));
        EXPECT_EQ(GBM::Lives(), 5);
        world->KeyDown(Key::Escape);  // resume
        Seconds(0.7f);
        // This one is fatal because the next pass opens the pause popup with Escape; if the level
        // were still paused, the same key would close it instead.
        ASSERT_EQ(world->TimeScale(), 1.0f);
    }
}

// The pause popup is on its way out but still on screen, so a late Return could resume the level
// underneath the question that is about to open.
TEST_F(OutcomeTest, ResumeWhileThePausePopupGivesWayToTheLeaveQuestionDoesNothing) {
    StartPlaying(TimedLevel(60.0f, 10));
    world->KeyDown(Key::Escape);
    Seconds(0.6f);
    Tap("PausePopUp/LeaveButton");
    Seconds(0.2f);  // the pause popup shrinking away
    // The result is left unchecked: what matters is the state afterwards, not who took the key.
    world->KeyDown(Key::Return);
    Seconds(1.5f);
    EXPECT_TRUE(Shown("LeavePopUp"));
    // The backdrop and the frozen time belong to whichever popup is open, so both must survive the
    // change from one popup to the next.
    EXPECT_TRUE(Shown("PopUpBackdrop"));
    EXPECT_EQ(world->TimeScale(), 0.0f);
}

// One end popup and a key: what the key presses, seen from its effect.
struct EndKeyCase {
    const char* name;
    std::function<void(OutcomeTest&)> open;
    Key key;
    std::function<void(OutcomeTest&)> check;
};
// GoogleTest finds this overload by argument lookup and prints the name; without it a failing case
// would be shown as raw bytes.
void PrintTo(const EndKeyCase& c, std::ostream* os) { *os << c.name; }

// The lambdas in the table are not members of the fixture, so the helpers they call are redeclared
// as public here.
class PopUpKeyTest : public OutcomeTest, public ::testing::WithParamInterface<EndKeyCase> {
public:
    using OutcomeTest::Lose;
    using OutcomeTest::OpenReplay;
    using OutcomeTest::ReachTimeUp;
    using OutcomeTest::Seconds;
    using OutcomeTest::SetGems;
    using OutcomeTest::Shown;
    using OutcomeTest::Tap;
    using OutcomeTest::Win;
    GamingInterfaceController* Controller() const { return controller; }
    engine::Engine& World() { return *world; }
};

// Lives are set before the popup is opened, so a case can still override them in its open step.
// The wait after the key lets the popup's answer play out before the check.
TEST_P(PopUpKeyTest, TheKeyPressesTheTopPopupsButton) {
    GBM::Lives(5);
    GetParam().open(*this);
    EXPECT_TRUE(world->KeyDown(GetParam().key));
    Seconds(1.2f);
    GetParam().check(*this);
}

// The cast has no runtime check. It holds because the one test that runs these functions passes
// itself, and it is a PopUpKeyTest.
PopUpKeyTest& As(OutcomeTest& t) { return static_cast<PopUpKeyTest&>(t); }

// The names become the test names through the last argument, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Outcome, PopUpKeyTest,
    ::testing::Values(
        EndKeyCase{"WinReturnContinues", [](OutcomeTest& t) { As(t).Win(); }, Key::Return,
                   [](OutcomeTest&) { EXPECT_EQ(GameConstentController::sceneToLoad, "Hometown_Map"); }},
        EndKeyCase{"WinEscapeContinuesToo", [](OutcomeTest& t) { As(t).Win(); }, Key::Escape,
                   [](OutcomeTest&) { EXPECT_EQ(GameConstentController::sceneToLoad, "Hometown_Map"); }},
        EndKeyCase{"OfferEscapeDeclines", [](OutcomeTest& t) { As(t).ReachTimeUp(); }, Key::Escape,
                   [](OutcomeTest& t) {
                       EXPECT_TRUE(As(t).Shown("LosePopUp"));
                       // The test started with 5 lives, so declining the offer is a real loss that
                       // costs one.
                       EXPECT_EQ(GameBusinessModel::Lives(), 4);
                   }},
        EndKeyCase{"OfferReturnTakesIt",
                   [](OutcomeTest& t) {
                       As(t).SetGems(50);
                       As(t).ReachTimeUp();
                   },
                   Key::Return,
                   [](OutcomeTest& t) {
                       EXPECT_FALSE(As(t).Shown("OfferPopUp"));
                       // Taking the offer spends all 50 gems and puts 30 on the level's counter.
                       EXPECT_EQ(As(t).Controller()->stageCounterIndication, 30);
                       EXPECT_EQ(GameBusinessModel::HardCurrencyGems(), 0);
                   }},
        EndKeyCase{"OfferReturnWithoutTheGemsOpensTheGemOffer",
                   [](OutcomeTest& t) {
                       // Ten gems don't cover the 50 the offer costs, so the same key leads to the
                       // gem offer instead.
                       As(t).SetGems(10);
                       As(t).ReachTimeUp();
                   },
                   Key::Return, [](OutcomeTest& t) { EXPECT_TRUE(As(t).Shown("GemOffer/Panel")); }},
        EndKeyCase{"GemOfferEscapeClosesItAndLeavesTheOffer",
                   [](OutcomeTest& t) {
                       As(t).SetGems(10);
                       As(t).ReachTimeUp();
                       As(t).Tap("OfferPopUp/OkButton");
                       // The gem offer has to be fully open, or the Escape would not be aimed at
                       // the top popup.
                       As(t).Seconds(0.6f);
                   },
                   Key::Escape,
                   [](OutcomeTest& t) {
                       EXPECT_FALSE(As(t).Shown("GemOffer"));
                       EXPECT_TRUE(As(t).Shown("OfferPopUp"));
                       // One Escape closes one popup. If it also reached the offer below, the
                       // offer would be declined and the level lost.
                       EXPECT_FALSE(As(t).Shown("LosePopUp"));
                   }},
        EndKeyCase{"LoseEscapeGoesToTheMap", [](OutcomeTest& t) { As(t).Lose(); }, Key::Escape,
                   [](OutcomeTest&) { EXPECT_EQ(GameConstentController::sceneToLoad, "Hometown_Map"); }},
        EndKeyCase{"LoseReturnOpensTheReplayPopup", [](OutcomeTest& t) { As(t).Lose(); }, Key::Return,
                   [](OutcomeTest& t) { EXPECT_TRUE(As(t).Shown("ReplayPopUp")); }},
        EndKeyCase{"ReplayReturnReplays", [](OutcomeTest& t) { As(t).OpenReplay(); }, Key::Return,
                   [](OutcomeTest&) { EXPECT_EQ(GameConstentController::sceneToLoad, "TestLevel"); }},
        EndKeyCase{"ReplayEscapeGoesToTheMap", [](OutcomeTest& t) { As(t).OpenReplay(); }, Key::Escape,
                   [](OutcomeTest&) { EXPECT_EQ(GameConstentController::sceneToLoad, "Hometown_Map"); }},
        EndKeyCase{"OutOfLivesEscapeClosesItBackToTheReplayPopup",
                   [](OutcomeTest& t) {
                       // This replaces the 5 lives set by the test. The single life is gone by the
                       // time Replay is pressed, so the out-of-lives popup opens over the replay
                       // popup.
                       GameBusinessModel::Lives(1);
                       As(t).OpenReplay();
                       As(t).Tap("ReplayPopUp/ReplayButton");
                       As(t).Seconds(1.1f);
                   },
                   Key::Escape,
                   [](OutcomeTest& t) {
                       EXPECT_FALSE(As(t).Shown("ZeroLivesPopUp"));
                       EXPECT_TRUE(As(t).Shown("ReplayPopUp"));
                   }}),
    [](const ::testing::TestParamInfo<EndKeyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace outcometest
