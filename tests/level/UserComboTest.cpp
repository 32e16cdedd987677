// Service combos: the chain, its coins, the combo clock (2 s, 5 s with the
// combo extender) and the 0.3 s lock after a five-combo.
#include "UserFixture.h"

namespace usertest {
namespace {

// One step comes before the first gap, so a case with n gaps makes n + 1 steps: {1.5, 1.5} is a
// chain of three.
struct ComboCase {
    const char* name;
    std::vector<float> gaps;  // seconds between one combo step and the next
    bool extender;
    int counterAfter;
    int coins;
};

void PrintTo(const ComboCase& c, std::ostream* os) { *os << c.name; }

class UserComboTest : public UserTest, public ::testing::WithParamInterface<ComboCase> {};

// Coins are checked twice: in the controller's own total and in the sum of what it reported to the
// recorder, so a payment counted but not reported would fail.
TEST_P(UserComboTest, ChainPaysByItsLength) {
    const ComboCase& c = GetParam();
    GameBoosterController::user_Sara_ComboWalaBooster_Booster_Active_Dy = c.extender;
    Start(LevelWith({Order({crepe})}));
    controller->ComboStep(nullptr);
    for (float gap : c.gaps) {
        Seconds(gap);
        controller->ComboStep(nullptr);
    }
    EXPECT_EQ(controller->comboCounter, c.counterAfter);
    EXPECT_EQ(controller->totalComboSoftCuurencyAchieved, c.coins);
    EXPECT_EQ(report.Total(&ReportRecorder::Progress::coin), c.coins);
}

// The third step pays 5, the fourth 10 more (15) and the fifth 20 more (35), which also sets the
// counter back to 0. A gap of 2.5 s outlasts the plain clock, so that step counts as 1. After a
// five, a step at 0.2 s falls inside the lock and is ignored, while one at 0.4 s opens a new
// chain; the 35 coins stay.
INSTANTIATE_TEST_SUITE_P(
    Chains, UserComboTest,
    ::testing::Values(ComboCase{"TwoQuick", {1.5f}, false, 2, 0},
                      ComboCase{"ThreeQuick", {1.5f, 1.5f}, false, 3, 5},
                      ComboCase{"GapRestarts", {1.5f, 2.5f}, false, 1, 0},
                      ComboCase{"ExtenderBridgesTheGap", {1.5f, 2.5f}, true, 3, 5},
                      ComboCase{"ExtenderRunsOutToo", {1.5f, 5.5f}, true, 1, 0},
                      ComboCase{"FourPaysTenMore", {1.0f, 1.0f, 1.0f}, false, 4, 15},
                      ComboCase{"FiveEndsTheChain", {1.0f, 1.0f, 1.0f, 1.0f}, false, 0, 35},
                      ComboCase{"LockedRightAfterFive", {1.0f, 1.0f, 1.0f, 1.0f, 0.2f}, false, 0, 35},
                      ComboCase{"NewChainAfterTheLock", {1.0f, 1.0f, 1.0f, 1.0f, 0.4f}, false, 1, 35}),
    [](const ::testing::TestParamInfo<ComboCase>& info) { return std::string(info.param.name); });

// The fill shows the chain's length in fifths (0.2, then 0.4), the clock the time left before the
// chain breaks.
TEST_F(UserTest, ComboClockAndFillShowTheChain) {
    Start(LevelWith({Order({crepe})}));
    engine::Image* clock = controller->comboClock.Get();
    engine::Image* fill = controller->comboFillImage.Get();
    controller->ComboStep(nullptr);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.2f);
    Seconds(1.0f);
    // One second of two leaves half. A frame moves the clock by about 0.008, so the tolerance
    // allows for roughly two frames.
    EXPECT_NEAR(clock->fillAmount, 0.5f, 0.02f);
    controller->ComboStep(nullptr);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.4f);
    Seconds(0.05f);
    EXPECT_GT(clock->fillAmount, 0.9f);  // restarted
    // With the 0.05 s above this makes 2.05 s since the last step, just past the clock's end.
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(clock->fillAmount, 0.0f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.0f);
    EXPECT_EQ(controller->comboCounter, 0);
    EXPECT_EQ(clock->sprite, "order/combo_clock");
}

TEST_F(UserTest, ComboExtenderDressesTheClock) {
    GameBoosterController::user_Sara_ComboWalaBooster_Booster_Active_Dy = true;
    Start(LevelWith({Order({crepe})}));
    controller->ComboStep(nullptr);
    EXPECT_EQ(controller->comboClock->sprite, "order/combo_clock_ext");
    EXPECT_EQ(controller->comboFillImage->sprite, "order/combo_bar_fill_ext");
    // 4.8 s is still inside the extended clock and the next 0.3 s brings it to 5.1 s, so the two
    // checks enclose the 5 s limit.
    Seconds(4.8f);
    EXPECT_EQ(controller->comboCounter, 1);
    Seconds(0.3f);
    EXPECT_EQ(controller->comboCounter, 0);
}

TEST_F(UserTest, ComboBadgeShowsOnTheServedCustomer) {
    Start(LevelWith({Order({crepe}), Order({chocolate}), Order({cream})}));
    ASSERT_NE(WaitForOpenBox(2), nullptr);
    // Three deliveries to three customers within the clock: the third one wears the badge.
    ASSERT_TRUE(Deliver(crepe));
    // Each customer wants a different dish, so every delivery goes to the next one. No time is run
    // between them, so those already served are still present and Seated keeps its indexes.
    ASSERT_TRUE(Deliver(chocolate));
    ASSERT_TRUE(Deliver(cream));
    EXPECT_EQ(controller->comboCounter, 3);
    EXPECT_FALSE(Seated(1)->threeCombo->ActiveSelf());
    EXPECT_TRUE(Seated(2)->threeCombo->ActiveSelf());
}

// A missing sprite costs only the picture: the clock keeps the one it had and the step still
// counts.
TEST_F(UserTest, MissingComboSpriteIsLoggedAndSkipped) {
    GameBoosterController::user_Sara_ComboWalaBooster_Booster_Active_Dy = true;
    Start(LevelWith({Order({crepe})}));
    // Replaced after Start, because building the counter fills this list.
    controller->comboClockSprite = {"order/combo_clock"};  // no entry 1
    engine::Log::Capture capture;
    controller->ComboStep(nullptr);
    EXPECT_EQ(capture.Count(), 1u);
    EXPECT_TRUE(capture.Contains("comboClockSprite"));
    EXPECT_EQ(controller->comboClock->sprite, "order/combo_clock");
    EXPECT_EQ(controller->comboCounter, 1);
}

}  // namespace
}  // namespace usertest
