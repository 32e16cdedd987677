// The autoplay bot in the real breakfast house, driven by taps only.
#include <algorithm>

#include "automation/LevelChecker.h"
#include "automation/LevelPlayFixture.h"
#include "economy/GameBusinessModel.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Plate.h"
#include "kitchen/Stove.h"
#include "level/LevelLibrary.h"
#include "model/GamePlayState.h"

namespace automationtest {
namespace {

using AutoplayBotTest = LevelPlayTest;

// PlayOne plays the level from start to end with default options and hands back the outcome. The
// problem text is compared first, so a level that could not be played shows its reason.
TEST_F(AutoplayBotTest, WinsTheFirstLevelOfTheBreakfastHouse) {
    const SubLevels* first = LevelLibrary::Instance().Find("BreakFastRes", 1, 1);
    ASSERT_NE(first, nullptr);
    const LevelChecker::Result result = LevelChecker::PlayOne(*first, "BreakFastRes", folder.Path(), {});
    EXPECT_EQ(result.problem, "");
    EXPECT_EQ(result.outcome.state, LevelOutcome::State::Won) << LevelChecker::Line(result);
    // Comparing with coins makes sense only for a level whose target is coins, which the next
    // check confirms.
    EXPECT_GE(result.outcome.achieved, first->coins);
    EXPECT_EQ(result.outcome.targetKind, "coins");
    // The level runs to its countdown: the target popup plus the level's seconds.
    EXPECT_GE(result.playedSeconds, first->levelTime);
    EXPECT_LT(result.playedSeconds, first->levelTime + 10.0);
}

// Both values are seconds: the least time between two taps, and the delay before the bot acts on
// what it sees.
struct RateCase {
    float gap;
    float reaction;
};

void PrintTo(const RateCase& c, std::ostream* os) {
    *os << "taps " << c.gap << " s apart, reacting after " << c.reaction << " s";
}

class AutoplayBotRateTest : public LevelPlayTest, public ::testing::WithParamInterface<RateCase> {};

// tapTimes and tapActions run in parallel: entry i of one belongs to entry i of the other. The
// loop compares each tap with the one before it.
TEST_P(AutoplayBotRateTest, NeverTapsFasterThanThePlayerModel) {
    const RateCase rate = GetParam();
    const SubLevels* level = LevelLibrary::Instance().Find("BreakFastRes", 2, 1);
    ASSERT_NE(level, nullptr);
    Start(*level);
    // Read before the bot exists, so the first tap's distance from it covers the whole reaction
    // time.
    const double playStarted = world->GetTime().unscaledTime;
    bot = std::make_unique<AutoplayBot>(AutoplayBot::TapRate{rate.gap, rate.reaction, 0.05f});
    Run(40.0f);

    // Must stop the test here: front() on an empty list is undefined, and with fewer than two taps
    // the loop would pass without comparing anything.
    ASSERT_GE(tapTimes.size(), 5u);
    // Nothing is on screen to act on before the reaction time has passed.
    EXPECT_GE(tapTimes.front() - playStarted, rate.reaction - 1e-6);
    for (size_t i = 1; i < tapTimes.size(); ++i) {
        // Taps of one multi-tap throw come closer together than the gap by design. Both neighbours
        // must be throw taps, so the step into a throw and the step out of it still have to keep
        // the gap.
        const bool sameGesture = tapActions[i] == "throw plate away" && tapActions[i - 1] == "throw plate away";
        if (!sameGesture) {
            // The small allowance absorbs rounding: 0.6f widened to double is about 0.60000002,
            // slightly more than 0.6.
            EXPECT_GE(tapTimes[i] - tapTimes[i - 1], rate.gap - 1e-6) << "tap " << i << ": " << tapActions[i];
        }
    }
}

// The name depends only on which side of 0.5 the gap lies, so a third row would repeat a name,
// which GoogleTest refuses.
INSTANTIATE_TEST_SUITE_P(Rates, AutoplayBotRateTest,
                         ::testing::Values(RateCase{0.25f, 0.4f}, RateCase{0.6f, 1.0f}),
                         [](const auto& info) { return info.param.gap < 0.5f ? std::string("Quick") : std::string("Slow"); });

TEST_F(AutoplayBotTest, DoesNothingWhilePlayIsStopped) {
    const SubLevels* level = LevelLibrary::Instance().Find("BreakFastRes", 1, 2);
    ASSERT_NE(level, nullptr);
    Start(*level);
    bot = std::make_unique<AutoplayBot>();
    Run(8.0f);
    // Without this, a bot that never taps at all would pass the final comparison.
    ASSERT_GT(bot->Taps(), 0);
    Tap("Canvas/HUD/PauseButton");
    Run(1.0f);
    ASSERT_EQ(world->TimeScale(), 0.0f);
    // Counted only once the time scale is seen to be 0, so a tap made while the pause was taking
    // hold is not held against the bot.
    const int taps = bot->Taps();
    Run(6.0f);
    EXPECT_EQ(bot->Taps(), taps);
}

// Both plates hold strawberry-chocolate crepes while every customer wants a
// plain one: the bot is stuck until it throws plates away.
struct StuckCase {
    int discardTaps;
    int sideTarget;
    bool throwsAway;
};

void PrintTo(const StuckCase& c, std::ostream* os) {
    *os << c.discardTaps << " taps to discard, side target " << c.sideTarget << (c.throwsAway ? ", throws away" : ", keeps");
}

class AutoplayBotStuckTest : public LevelPlayTest, public ::testing::WithParamInterface<StuckCase> {
protected:
    Plate* PlateAt(int n) { return world->Find("Canvas/Kitchen/Plate" + std::to_string(n))->GetComponent<Plate>(); }
    // Cooks a crepe on Toaster1, taps it onto a plate and adds two toppings. Tapping the crepe
    // away frees the stove, so a second call can use it again. An ASSERT in here ends only this
    // helper, not the test that called it.
    void PutStrawberryCrepeOnAPlate() {
        Tap("Canvas/Kitchen/CrapeSource");
        Run(4.5f);
        Stove* toaster = world->Find("Canvas/Kitchen/Toaster1")->GetComponent<Stove>();
        ASSERT_TRUE(toaster->cookingItem && toaster->cookingItem->isCooked);
        ASSERT_TRUE(world->TapObject(toaster->cookingItem->Owner()));
        Run(0.1f);
        Tap("Canvas/Kitchen/Chocolate");
        Tap("Canvas/Kitchen/Strawberry");
    }
};

TEST_P(AutoplayBotStuckTest, ThrowsAwayPlatesNobodyWantsByAMultiTapUnlessTrashIsWatched) {
    const StuckCase c = GetParam();
    GameBusinessModel::DiscardModeValue(c.discardTaps);
    // Level 7: strawberries on the counter (from level 6), and its first play is not guided.
    const SubLevels level = BreakfastLevel(90.0f, 1, {{"crape"}}, c.sideTarget, 7);
    Start(level);
    PutStrawberryCrepeOnAPlate();
    PutStrawberryCrepeOnAPlate();
    // Three products are the crepe, the chocolate and the strawberry. Both plates must be taken,
    // or the bot could serve plain crepes from the free one and never need to throw.
    ASSERT_EQ(PlateAt(1)->platesProdcuctList.size(), 3u);
    ASSERT_EQ(PlateAt(2)->platesProdcuctList.size(), 3u);

    // The bot joins only after both plates are filled, so it cannot disturb the setup.
    bot = std::make_unique<AutoplayBot>();
    Run(20.0f);

    // Each throw is one gesture of as many taps as the discard setting asks.
    int gestures = 0;
    // The header does not advance i; each branch does. With two discard taps and the actions
    // other, throw, throw, other, the run starts at i = 1, end stops at 3, the length is 2, and
    // the walk goes on from 3.
    for (size_t i = 0; i < tapActions.size();) {
        if (tapActions[i] != "throw plate away") {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < tapActions.size() && tapActions[end] == "throw plate away") ++end;
        EXPECT_EQ(static_cast<int>(end - i), c.discardTaps);
        EXPECT_LE(tapTimes[end - 1] - tapTimes[i], 0.15);  // inside the plate's multi-tap window
        ++gestures;
        i = end;
    }
    const LevelOutcome outcome = LevelOutcome::Read();
    if (c.throwsAway) {
        EXPECT_GE(gestures, 1);
        // With a plate free again, plain crepes reach the customers.
        EXPECT_GT(outcome.achieved, 0);
    } else {
        EXPECT_EQ(gestures, 0);
        EXPECT_EQ(PlateAt(1)->platesProdcuctList.size(), 3u);
        EXPECT_EQ(PlateAt(2)->platesProdcuctList.size(), 3u);
        EXPECT_TRUE(GamePlayState::dontTreshItemIfSideIsActive);  // the side target still holds
    }
    EXPECT_FALSE(outcome.Decided());
}

// The first two rows show that the gesture's length follows the setting. The third differs from
// the first only in its side target, so that alone must explain why the plates are kept.
INSTANTIATE_TEST_SUITE_P(Discarding, AutoplayBotStuckTest,
                         ::testing::Values(StuckCase{2, 0, true}, StuckCase{3, 0, true}, StuckCase{2, 3, false}),
                         [](const auto& info) {
                             return std::to_string(info.param.discardTaps) + "TapsSideTarget" + std::to_string(info.param.sideTarget);
                         });

}  // namespace
}  // namespace automationtest
