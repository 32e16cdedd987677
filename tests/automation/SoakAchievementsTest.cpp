// The achievement counters a player moves by playing: a session of breakfast
// levels, the bot playing for combos (it holds finished dishes and serves them
// in bursts), raises every goal's counter that the breakfast house can raise,
// and leaves the other tables' dishes at nothing.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "achievements/GameGoals.h"
#include "automation/AutoplayBot.h"
#include "automation/LevelPlayFixture.h"
#include "automation/Soak.h"
#include "economy/GameBusinessModel.h"
#include "model/GameKeys.h"

namespace automationtest {
namespace {

using Kind = InsideGameRewardOnCompletingGoals;

int Counter(Kind kind) { return GameBusinessModel::Get_Int_PreferenceValue(GameKeys::AchievementKey(kind), 0); }

// What a session of breakfast levels cannot move, and why.
struct Unmoved {
    Kind kind;
    const char* reason;
    bool staysAtZero;  // nothing in a breakfast level can count it
};

const std::vector<Kind>& RaisedByBreakfast() {
    static const std::vector<Kind> kinds = {
        Kind::ServeCustomer, Kind::AchHearts, Kind::ServeCoffee, Kind::ServeToast, Kind::AchThreeCombo,
    };
    return kinds;
}

const std::vector<Unmoved>& NotRaisedByBreakfast() {
    static const std::vector<Unmoved> kinds = {
        {Kind::ServeBurger, "burgers are served at the burger shop", true},
        {Kind::ServeHotdogs, "hot dogs are served at the burger shop", true},
        {Kind::ServeColdDrink, "cold drinks are poured at the burger and donut shops", true},
        {Kind::ServeDonut, "donuts are served at the donut shop", true},
        {Kind::ServePestris, "pastries are served at the donut shop", true},
        {Kind::ServeFish, "fish is served at the seafood restaurant", true},
        {Kind::ServeLobster, "lobsters are served at the seafood restaurant", true},
        // The base kitchen holds at most three finished dishes at once (two plates and
        // the coffee machine's one cup), and its toaster and machine take longer than
        // the combo clock's 2 s to make another, so a burst ends at three.
        {Kind::AchFourCombo, "the base kitchen holds three finished dishes at most (two plates, one cup)", false},
        {Kind::AchFiveCombo, "the base kitchen holds three finished dishes at most (two plates, one cup)", false},
        {Kind::PlayGameUptoSomeDays, "counted on coming back on a later day, not by playing levels", false},
        {Kind::UseCupCakeBoost, "the soak's player never hands out cupcakes", false},
        {Kind::UseDoubleCoinBoost, "boosters are bought before a level; the soak's player buys none", false},
        {Kind::UseInstantCook, "boosters are bought before a level; the soak's player buys none", false},
        {Kind::UseNoBurnBoost, "boosters are bought before a level; the soak's player buys none", false},
        {Kind::UseMoreCustomerBoost, "offered after a lost level; the soak's player says no thanks", false},
        {Kind::UseExtraTimeBoost, "offered after a lost level; the soak's player says no thanks", false},
    };
    return kinds;
}

class SoakAchievementsTest : public LevelPlayTest {};

TEST_F(SoakAchievementsTest, EveryGoalIsEitherRaisedByBreakfastPlayOrListedWithItsReason) {
    std::set<Kind> listed(RaisedByBreakfast().begin(), RaisedByBreakfast().end());
    for (const Unmoved& unmoved : NotRaisedByBreakfast()) {
        EXPECT_TRUE(listed.insert(unmoved.kind).second)
            << InsideGameRewardOnCompletingGoalsName(unmoved.kind) << " is listed twice";
    }
    for (const GameGoals& goal : DefaultGameGoals()) {
        EXPECT_EQ(listed.count(goal.achRewardOnCompletingGoalsType), 1u)
            << "the goal \"" << goal.achTitle << "\" ("
            << InsideGameRewardOnCompletingGoalsName(goal.achRewardOnCompletingGoalsType)
            << ") is neither raised by breakfast play here nor listed with a reason";
    }
}

TEST_F(SoakAchievementsTest, ASessionOfBreakfastLevelsMovesEveryCounterBreakfastCanMove) {
    for (Kind kind : RaisedByBreakfast()) ASSERT_EQ(Counter(kind), 0) << InsideGameRewardOnCompletingGoalsName(kind);
    world = std::make_unique<engine::Engine>();
    RegisterGameScenes(*world);
    std::ostringstream progress;
    const SoakReport report = RunSoak(*world, 8, &progress, AutoplayBot::PlayStyle::Bursts());
    ASSERT_TRUE(report.Ok()) << report.Summary() << "\n" << progress.str();
    ASSERT_GE(report.won, 1);

    for (Kind kind : RaisedByBreakfast()) {
        EXPECT_GT(Counter(kind), 0) << InsideGameRewardOnCompletingGoalsName(kind) << " did not move in "
                                    << report.Summary();
    }
    for (const Unmoved& unmoved : NotRaisedByBreakfast()) {
        if (unmoved.staysAtZero) {
            EXPECT_EQ(Counter(unmoved.kind), 0)
                << InsideGameRewardOnCompletingGoalsName(unmoved.kind) << " moved at breakfast, but "
                << unmoved.reason;
        }
    }
}

}  // namespace
}  // namespace automationtest
