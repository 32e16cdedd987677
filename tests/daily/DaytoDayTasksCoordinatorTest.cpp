/*
 * Checks the four daily tasks from drawing to reward: progress goes in through the game's own
 * counting, claims through taps or RedeemRewards, and results are read from gems, coins,
 * preferences and the panel. The map level must be stored before the map opens, since tasks below
 * level ten count nothing. Finish takes a task to its target, RedeemRewards claims it, and the
 * third claim makes the gift available. The day tests move time in two ways: Clock::Advance and
 * ReopenAfter shift only the device clock, while RunFor lets engine time pass as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "boosters/GameBoosterController.h"
#include "daily/ChallengeCard.h"
#include "daily/DailyFixture.h"
#include "daily/DaytoDayTasksCoordinator.h"
#include "economy/GameConstentController.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/CaseName.h"

namespace dailytest {
namespace {

using Coordinator = DaytoDayTasksCoordinator;
using GCC = GameConstentController;

void ReachLevel(int level) { GBM::Set_Int_PreferenceValue(GCC::MapLevelKey(GCC::mapOneName), level); }

// Plays task `index` of today up to its target, through the game's counting.
void Finish(Coordinator& tasks, int index) {
    // The whole target is counted in one call. It has an effect only when the tasks are unlocked
    // and the kind is one of today's, and it leaves the claim to the caller.
    const DailyAssignment& task = tasks.delegatedTasks[static_cast<size_t>(index)];
    GCC::ModifyDailyAgendaValue(task.agendaType, task.agendaTargetToAchive);
}

class TasksTest : public DailyTest {
protected:
    void OpenUnlocked() {
        // Ten is the lowest level at which the tasks are open, and it has to be stored before the
        // map is built.
        ReachLevel(10);
        OpenMap();
        ASSERT_EQ(Tasks().delegatedTasks.size(), 4u);
    }
    // The index is the task's place in delegatedTasks, 0 to 3.
    std::string Card(int index) { return "DailyTasksPopUp/Panel/Tasks/Task" + std::to_string(index); }
};

TEST_F(TasksTest, BelowLevelTenTheTasksAreLockedAndCountNothing) {
    ReachLevel(9);
    OpenMap();
    world->Step(0.0f);
    EXPECT_TRUE(Shown("DailyTasksButton/Locked"));
    ASSERT_TRUE(world->TapObject(tasksButton ? &tasksButton->Object() : nullptr));
    world->Step(1.0f);
    EXPECT_FALSE(Shown("DailyTasksPopUp"));
    // A set is drawn even while the tasks are locked, so a kind that would otherwise count is at
    // hand to show that the lock stops it.
    const TaskType first = Tasks().delegatedTasksTypes[0];
    GCC::ModifyDailyAgendaValue(first, 3);
    EXPECT_EQ(Coordinator::Progress(first), 0);

    ReachLevel(10);
    // With zero hours the day stays the same and keeps its set, so `first` is still one of today's
    // kinds and only the level has changed.
    ReopenAfter(0.0);
    world->Step(0.0f);
    EXPECT_FALSE(Shown("DailyTasksButton/Locked"));
    ASSERT_TRUE(world->TapObject(&tasksButton->Object()));
    world->Step(1.0f);
    EXPECT_TRUE(Shown("DailyTasksPopUp/Panel"));
    GCC::ModifyDailyAgendaValue(first, 3);
    EXPECT_EQ(Coordinator::Progress(first), 3);
}

TEST_F(TasksTest, ProgressCountsOnlyTodaysKinds) {
    OpenUnlocked();
    // Tries the kinds 0 to 10 one at a time, expecting 1 for those in today's set and 0 for the
    // others. A kind numbered above 10 would need a higher bound here.
    for (int kind = 0; kind < 11; ++kind) {
        const TaskType type = static_cast<TaskType>(kind);
        const bool today = std::count(Tasks().delegatedTasksTypes.begin(), Tasks().delegatedTasksTypes.end(), type) > 0;
        GCC::ModifyDailyAgendaValue(type, 1);
        EXPECT_EQ(Coordinator::Progress(type), today ? 1 : 0) << TaskTypeName(type);
    }
}

TEST_F(TasksTest, AFinishedTaskIsClaimedOnceForTwoGems) {
    OpenUnlocked();
    Tasks().Open();
    world->Step(1.0f);
    const int gems = GBM::HardCurrencyGems();
    // Not finished: "Go" closes the panel and gives nothing.
    EXPECT_EQ(Find(Card(0) + "/Buttons/Collect/Label")->GetComponent<engine::Text>()->text, "Go");
    ASSERT_TRUE(world->TapObject(Find(Card(0) + "/Buttons/Collect")));
    world->Step(1.0f);
    EXPECT_EQ(GBM::HardCurrencyGems(), gems);
    EXPECT_FALSE(Shown("DailyTasksPopUp"));

    Finish(Tasks(), 0);
    Tasks().Open();
    world->Step(1.0f);
    EXPECT_EQ(Find(Card(0) + "/Buttons/Collect/Label")->GetComponent<engine::Text>()->text, "Claim");
    EXPECT_TRUE(Shown("DailyTasksButton/Badge"));
    // A finished task can no longer be swapped for another, only claimed.
    EXPECT_FALSE(Shown(Card(0) + "/Buttons/Replace"));
    ASSERT_TRUE(world->TapObject(Find(Card(0) + "/Buttons/Collect")));
    EXPECT_EQ(GBM::HardCurrencyGems(), gems + 2);
    EXPECT_TRUE(Coordinator::IsClaimed(Tasks().delegatedTasksTypes[0]));
    // Repeats the claim without the button, so the stored claim mark alone has to stop a second
    // payment.
    Tasks().RedeemRewards(0);
    EXPECT_EQ(GBM::HardCurrencyGems(), gems + 2);
    // The panel comes back with the card done.
    world->Step(1.0f);
    world->Step(1.0f);
    EXPECT_TRUE(Shown("DailyTasksPopUp/Panel"));
    EXPECT_TRUE(Shown(Card(0) + "/Done"));
    EXPECT_FALSE(Shown(Card(0) + "/Buttons"));
    EXPECT_FALSE(Shown("DailyTasksButton/Badge"));
}

TEST_F(TasksTest, ThreeClaimsOpenTheGiftChestOnceAndItGivesCoinsAGemAndACandyOrFiveCupcakes) {
    OpenUnlocked();
    const int gems = GBM::HardCurrencyGems();
    const int coins = GBM::SoftCurrencyCoins();
    const int candies = GameBoosterController::AmountOfCandiesGolyAvilable();
    const int cupcakes = GameBoosterController::numberOfAvialableCakes();

    Tasks().RedeemGiftBonus();  // nothing claimed yet: only the note
    EXPECT_TRUE(Shown("DailyTasksPopUp/Panel/GiftInfo") || !Shown("DailyTasksPopUp"));
    EXPECT_EQ(GBM::SoftCurrencyCoins(), coins);
    for (int i = 0; i < 3; ++i) {
        Finish(Tasks(), i);
        Tasks().RedeemRewards(i);
        // The gift turns redeemable exactly at the third claim: false for i = 0 and 1, true for 2.
        EXPECT_EQ(Tasks().isRedeemableGift, i == 2) << i;
    }
    Tasks().Open();
    world->Step(1.0f);
    EXPECT_TRUE(Shown("DailyTasksPopUp/Panel/Gift/Open"));
    ASSERT_TRUE(world->TapObject(Find("DailyTasksPopUp/Panel/Gift")));
    EXPECT_EQ(GBM::SoftCurrencyCoins(), coins + 100);
    // Three claims of 2 gems and 1 gem from the gift make 7.
    EXPECT_EQ(GBM::HardCurrencyGems(), gems + 3 * 2 + 1);
    const int candyGain = GameBoosterController::AmountOfCandiesGolyAvilable() - candies;
    const int cupcakeGain = GameBoosterController::numberOfAvialableCakes() - cupcakes;
    // One prize or the other, never both and never a part of the cupcakes; lastGiftWasCandy must
    // name the one that was given.
    EXPECT_TRUE((candyGain == 1 && cupcakeGain == 0) || (candyGain == 0 && cupcakeGain == 5))
        << candyGain << " candies, " << cupcakeGain << " cupcakes";
    EXPECT_EQ(candyGain == 1, Tasks().lastGiftWasCandy);

    // The fourth claim opens no second gift.
    Finish(Tasks(), 3);
    // The fourth claim still pays its own 2 gems, for 4 * 2 + 1 = 9 in all, while the repeated
    // gift call adds neither coins nor a gem.
    Tasks().RedeemRewards(3);
    Tasks().RedeemGiftBonus();
    EXPECT_EQ(GBM::SoftCurrencyCoins(), coins + 100);
    EXPECT_EQ(GBM::HardCurrencyGems(), gems + 4 * 2 + 1);
    world->Step(1.0f);
    world->Step(1.0f);
    EXPECT_FALSE(Shown("DailyTasksPopUp/Panel/Gift"));
}

TEST_F(TasksTest, TheGiftDrawsCandiesAndCupcakesAtEvenOdds) {
    int candyGifts = 0;
    constexpr int kDays = 200;
    for (int day = 0; day < kDays; ++day) {
        // The gift can be taken once a day, so each draw starts from a wiped world instead of
        // waiting for the next midnight.
        StartOver();
        // Seeds 1 to 200, set before the map opens, make each round's draws repeatable, so the
        // total does not vary from run to run.
        engine::Random::Seed(static_cast<uint64_t>(day) + 1);
        OpenUnlocked();
        for (int i = 0; i < 3; ++i) {
            Finish(Tasks(), i);
            Tasks().RedeemRewards(i);
        }
        Tasks().RedeemGiftBonus();
        ASSERT_TRUE(Coordinator::GiftRedeemed());
        if (Tasks().lastGiftWasCandy) ++candyGifts;
    }
    // 200 fair draws land within 70..130 with odds far better than a million to one.
    EXPECT_GT(candyGifts, 70);
    EXPECT_LT(candyGifts, 130);
}

// A starting gem balance and whether the swap must go through with it; the two rows sit on either
// side of the price of five.
struct ReplaceCase {
    const char* name;
    int gems;
    bool replaced;
};
void PrintTo(const ReplaceCase& c, std::ostream* out) { *out << c.name; }

class TasksReplaceTest : public TasksTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(TasksReplaceTest, ReplacingATaskWithoutAnAdTakesFiveGems) {
    const ReplaceCase& c = GetParam();
    OpenUnlocked();
    // With an argument HardCurrencyGems adds to the balance, so the difference is passed: from 20
    // gems to 4 it adds -16.
    GBM::HardCurrencyGems(c.gems - GBM::HardCurrencyGems());
    // A copy, because the swap changes the coordinator's list; `after` below is a reference to
    // that live list.
    const std::vector<TaskType> before = Tasks().delegatedTasksTypes;
    // Gives the task some progress, which must survive a refused swap and be wiped by a successful
    // one.
    GCC::ModifyDailyAgendaValue(before[1], 1);
    Tasks().Open();
    world->Step(1.0f);
    ASSERT_TRUE(world->TapObject(Find(Card(1) + "/Buttons/Replace")));
    const std::vector<TaskType>& after = Tasks().delegatedTasksTypes;
    EXPECT_EQ(GBM::HardCurrencyGems(), c.replaced ? c.gems - 5 : c.gems);
    // The swap happens in place: the other three tasks keep both their kind and their position.
    for (int i : {0, 2, 3}) EXPECT_EQ(after[static_cast<size_t>(i)], before[static_cast<size_t>(i)]);
    if (!c.replaced) {
        EXPECT_EQ(after[1], before[1]);
        EXPECT_EQ(Coordinator::Progress(before[1]), 1);
        return;
    }
    EXPECT_EQ(std::count(before.begin(), before.end(), after[1]), 0) << "the new task is none of today's four";
    EXPECT_EQ(Coordinator::Progress(after[1]), 0);
    EXPECT_EQ(Coordinator::Progress(before[1]), 0);
    // The old kind no longer counts; the new one does.
    GCC::ModifyDailyAgendaValue(before[1], 1);
    GCC::ModifyDailyAgendaValue(after[1], 1);
    EXPECT_EQ(Coordinator::Progress(before[1]), 0);
    EXPECT_EQ(Coordinator::Progress(after[1]), 1);
}

// The row names hold spaces and a colon, which GoogleTest does not accept in test names, so they
// go through CaseName.
INSTANTIATE_TEST_SUITE_P(Gems, TasksReplaceTest,
                         ::testing::Values(ReplaceCase{"4 gems: nothing happens", 4, false},
                                           ReplaceCase{"5 gems: replaced", 5, true}),
                         [](const auto& info) { return testsupport::CaseName(info.param.name); });

TEST_F(TasksTest, TheSameDayKeepsItsTasksInOrderAndANewSetComesAfterLocalMidnight) {
    OpenUnlocked();  // 10:00
    Finish(Tasks(), 0);
    Tasks().RedeemRewards(0);
    const std::vector<TaskType> today = Tasks().delegatedTasksTypes;
    // Leaves one task claimed and another in progress, so both sorts of state are followed across
    // midnight.
    GCC::ModifyDailyAgendaValue(today[2], 1);

    ReopenAfter(13.9);  // 23:54 the same day
    EXPECT_EQ(Tasks().delegatedTasksTypes, today);
    EXPECT_TRUE(Coordinator::IsClaimed(today[0]));
    EXPECT_EQ(Coordinator::Progress(today[2]), 1);

    ReopenAfter(0.25);  // 00:09 the next day
    // Checks yesterday's kinds rather than comparing the sets, since a new draw may bring some of
    // them back; even those must start at zero and unclaimed.
    for (TaskType type : today) {
        EXPECT_FALSE(Coordinator::IsClaimed(type)) << TaskTypeName(type);
        EXPECT_EQ(Coordinator::Progress(type), 0) << TaskTypeName(type);
    }
    EXPECT_FALSE(Coordinator::GiftRedeemed());
    // The stored start is the midnight that opened the day, not 00:09 when the map was opened.
    EXPECT_EQ(GBM::Get_String_PreferenceValue(Coordinator::TasksRewardsStartTimeKey, ""),
              DateTime(2026, 12, 24).ToRoundTrip());
    EXPECT_EQ(Tasks().delegatedTasks.size(), 4u);
}

TEST_F(TasksTest, AClockSetBackBringsNoNewSetAndTheNextSetComesAtTheTrueMidnight) {
    OpenUnlocked();  // 10:00
    Finish(Tasks(), 0);
    Tasks().RedeemRewards(0);
    const std::vector<TaskType> today = Tasks().delegatedTasksTypes;
    const int gems = GBM::HardCurrencyGems();

    ReopenAfter(-30.0);  // the day before, 04:00
    EXPECT_EQ(Tasks().delegatedTasksTypes, today);
    EXPECT_TRUE(Coordinator::IsClaimed(today[0]));
    // Task 0 was claimed before the clock went back, so claiming it again on the earlier date must
    // pay nothing.
    Tasks().RedeemRewards(0);
    EXPECT_EQ(GBM::HardCurrencyGems(), gems);

    // Set right again, an hour later than before: still the same day.
    ReopenAfter(31.0);
    // From 04:00 on 22 December, 31 hours lead to 11:00 on the 23rd, still within the day the set
    // was drawn for.
    EXPECT_EQ(Tasks().delegatedTasksTypes, today);
    EXPECT_TRUE(Coordinator::IsClaimed(today[0]));
}

TEST_F(TasksTest, WhileTheClockIsSetBackTheDayEndsAtTheTrueMidnightOnly) {
    OpenUnlocked();  // 10:00
    // The clock is set back with the map open, to 10:00 on 21 December, while engine time runs on
    // undisturbed.
    engine::Clock::Advance(-48.0 * kHour);
    // 900 frames of a minute. The device clock now reads 01:00 on 22 December, but 15 real hours
    // after the start it is truly the 24th, and that is the date the stored day must carry.
    RunFor(15.0);  // 01:00 the next day, truly
    Tasks().StartTaskDay();
    EXPECT_EQ(GBM::Get_String_PreferenceValue(Coordinator::TasksRewardsStartTimeKey, ""),
              DateTime(2026, 12, 24).ToRoundTrip());
    // Set right: the same day goes on.
    const std::vector<TaskType> today = Tasks().delegatedTasksTypes;
    // A claim made after the new day began serves as a marker: it would be lost if correcting the
    // clock started yet another day.
    Finish(Tasks(), 1);
    Tasks().RedeemRewards(1);
    ReopenAfter(48.0);
    EXPECT_EQ(Tasks().delegatedTasksTypes, today);
    EXPECT_TRUE(Coordinator::IsClaimed(today[1]));
}

TEST_F(TasksTest, ADamagedListOfTodaysTasksStartsANewDay) {
    // In turn: text that is not JSON, too few tasks, one kind repeated, a kind that does not
    // exist, and an object in place of a list.
    for (const char* stored : {"not json", "[1,2]", "[1,1,1,1]", "[0,1,2,99]", "{\"a\":1}"}) {
        SCOPED_TRACE(stored);
        StartOver();
        ReachLevel(10);
        // The stored day is today's, so a change of date cannot be what brings the new set; only
        // the damaged list can.
        GBM::Set_String_PreferenceValue(Coordinator::TasksRewardsStartTimeKey, DateTime(2026, 12, 23).ToRoundTrip());
        GBM::Set_String_PreferenceValue(Coordinator::AssignedTasksTypeKey, stored);
        OpenMap();
        std::vector<TaskType> kinds = Tasks().delegatedTasksTypes;
        ASSERT_EQ(kinds.size(), 4u);
        // Sorting the copy puts equal kinds side by side, so std::unique returns the end only when
        // all four differ.
        std::sort(kinds.begin(), kinds.end());
        EXPECT_EQ(std::unique(kinds.begin(), kinds.end()), kinds.end()) << "four different kinds";
    }
}

TEST_F(TasksTest, AClaimReachesTheSaveFilesWithItsGemsAtOnce) {
    OpenUnlocked();
    const int gems = GBM::HardCurrencyGems();
    Finish(Tasks(), 0);
    Tasks().RedeemRewards(0);
    // The saves must have finished before the store is destroyed, because the new store starts
    // from what is in the folder.
    ASSERT_TRUE(store->store.WaitForSaves());
    CloseMap();
    GameProgressSavor::DestroyForTests();
    store = GameProgressSavor::CreateForTests(folder.Path());
    // Read before the map reopens, so the gem total is checked on its own before any manager
    // starts.
    store->LoadData();
    EXPECT_EQ(GBM::HardCurrencyGems(), gems + 2);
    OpenMap();
    EXPECT_TRUE(Coordinator::IsClaimed(Tasks().delegatedTasksTypes[0]));
    Tasks().RedeemRewards(0);
    EXPECT_EQ(GBM::HardCurrencyGems(), gems + 2);
}

TEST(DaytoDayTasksCountdown, ReadsHoursMinutesAndSecondsInTwoDigits) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Negative time is held at zero, parts of a second are dropped (59.9 reads 59), 3661 is an
    // hour, a minute and a second, and 86399 is the last second of a full day.
    for (const Case& c : {Case{0.0, "00:00:00"}, Case{-5.0, "00:00:00"}, Case{59.9, "00:00:59"},
                          Case{3661.0, "01:01:01"}, Case{86399.0, "23:59:59"}}) {
        EXPECT_EQ(Coordinator::CountdownText(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
}  // namespace dailytest
