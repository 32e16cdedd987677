/*
 * Runs the seven-day bonus cycle through claims, waits, clock changes, restarts and damaged saves,
 * and checks that no reward is given twice. The cycle lives in the saved preferences as a start
 * time, a day number and one claim mark per day. Tests either write those values directly or claim
 * and then move the clock, after which the manager works out the current day again. What was given
 * is measured by taking the player's goods before and after a claim. The pop-up and badge are read
 * after a frame has run, since they follow the saved state.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "boosters/GameBoosterController.h"
#include "daily/DailyBonusManager.h"
#include "daily/DailyFixture.h"
#include "economy/GameConstentController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/CaseName.h"

namespace dailytest {
namespace {

using DBM = DailyBonusManager;

// What the player holds that a day can give.
struct Goods {
    int gems = 0;
    int coins = 0;
    int secondChances = 0;
    // Time left, not an end time; zero when unlimited energy is off.
    double unlimitedSeconds = 0.0;
};

// Takes a snapshot, so a reward is the difference between two calls. Unlimited energy counts only
// while it is active and its stored time can be read; otherwise it stays 0.
Goods Holding() {
    Goods goods;
    goods.gems = GBM::HardCurrencyGems();
    goods.coins = GBM::SoftCurrencyCoins();
    goods.secondChances = GameBoosterController::AmountOf2ndWar();
    // The key speaks of a start, but the value is used as the moment the energy runs out, so
    // subtracting the present gives the seconds left.
    DateTime end;
    if (GBM::InfiniteEnergyActivated() &&
        DateTime::TryParseRoundTrip(GBM::Get_String_PreferenceValue(GameLivesController::UnlimitedEnergyTimeStartKey, ""),
                                    end))
        goods.unlimitedSeconds = end - engine::Clock::Now();
    return goods;
}

// The cycle at day `day`, that day begun now and every earlier day claimed.
void PutCycleAt(int day) {
    // Marks of this day and later ones are left as they are, so the day is claimable only if it
    // was not claimed before. For day 3 the loop marks 0, 1 and 2; for day 0 it marks none.
    GBM::Set_String_PreferenceValue(DBM::StartTimeForDailyRewardsKey, engine::Clock::Now().ToRoundTrip());
    GBM::Set_Int_PreferenceValue(DBM::DailyRewardsDayKey, day);
    for (int d = 0; d < day; ++d) GBM::Set_Int_PreferenceValue(DBM::ClaimKey(d), 1);
}

struct DayCase {
    const char* name;
    int day;
    Goods gain;
};
void PrintTo(const DayCase& c, std::ostream* out) { *out << c.name; }

class DailyBonusDayTest : public DailyTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DailyBonusDayTest, TheClaimGivesThatDaysRewardOnceAndShowsTheCloseButton) {
    const DayCase& c = GetParam();
    OpenMap();
    // Comes after OpenMap, so the pop-up opened next has to read the cycle written here and not
    // the one the map started with.
    PutCycleAt(c.day);
    Bonus().Open(true);
    world->Step(1.0f);
    ASSERT_TRUE(Shown("DailyBonusPopUp/Panel/Claim"));
    EXPECT_FALSE(Shown("DailyBonusPopUp/Panel/Close"));
    EXPECT_TRUE(Shown("DailyBonusButton/Badge"));
    const Goods before = Holding();

    // Goes through the button as a player would, while the repeat further down calls the manager
    // directly.
    ASSERT_TRUE(world->TapObject(Find("DailyBonusPopUp/Panel/Claim")));
    const Goods after = Holding();
    EXPECT_EQ(after.gems - before.gems, c.gain.gems);
    EXPECT_EQ(after.coins - before.coins, c.gain.coins);
    EXPECT_EQ(after.secondChances - before.secondChances, c.gain.secondChances);
    // The time left shrinks as the clock runs between the two snapshots, hence 2 s of slack around
    // the 1800 s of day 0.
    EXPECT_NEAR(after.unlimitedSeconds - before.unlimitedSeconds, c.gain.unlimitedSeconds, 2.0);
    EXPECT_TRUE(DBM::IsRewardClaimed(c.day));
    EXPECT_TRUE(GameConstentController::dailyRewardClaim);
    // A frame of zero length refreshes the pop-up and badge without moving the time.
    world->Step(0.0f);
    EXPECT_FALSE(Shown("DailyBonusPopUp/Panel/Claim"));
    EXPECT_TRUE(Shown("DailyBonusPopUp/Panel/Close"));
    EXPECT_FALSE(Shown("DailyBonusButton/Badge"));
    EXPECT_TRUE(Shown("DailyBonusPopUp/Panel/Day" + std::to_string(c.day) + "/Check"));
    EXPECT_EQ(Find("DailyBonusPopUp/Panel/Day" + std::to_string(c.day))->GetComponent<engine::Image>()->sprite,
              Bonus().cardClaimedSprite);

    // A second claim (a key press, a stale tap) gives nothing more.
    Bonus().DoGetDailyBonus();
    // Compared with the goods after the first claim, so a repeat that pays again is caught even
    // though the day was rightly paid once.
    const Goods again = Holding();
    EXPECT_EQ(again.gems, after.gems);
    EXPECT_EQ(again.coins, after.coins);
    EXPECT_EQ(again.secondChances, after.secondChances);
}

// The goods are in the order gems, coins, second chances, seconds of unlimited energy. Day 0 gives
// 30 x 60 = 1800 seconds; the others give one kind of goods each.
INSTANTIATE_TEST_SUITE_P(SevenDays, DailyBonusDayTest,
                         ::testing::Values(DayCase{"day 0: 30 min of unlimited energy", 0, {0, 0, 0, 1800.0}},
                                           DayCase{"day 1: 5 gems", 1, {5, 0, 0, 0.0}},
                                           DayCase{"day 2: 250 coins", 2, {0, 250, 0, 0.0}},
                                           DayCase{"day 3: a second chance", 3, {0, 0, 1, 0.0}},
                                           DayCase{"day 4: 10 gems", 4, {10, 0, 0, 0.0}},
                                           DayCase{"day 5: 400 coins", 5, {0, 400, 0, 0.0}},
                                           DayCase{"day 6: 20 gems", 6, {20, 0, 0, 0.0}}),
                         [](const auto& info) { return testsupport::CaseName(info.param.name); });

// Day 0 is claimed at the start; the app opens again some hours later.
struct LaterCase {
    const char* name;
    double hours;
    // The day the cycle should stand at after the wait, and with `claimable` whether its reward is
    // still open.
    int day;
    bool claimable;
};
void PrintTo(const LaterCase& c, std::ostream* out) { *out << c.name; }

class DailyBonusLaterTest : public DailyTest, public ::testing::WithParamInterface<LaterCase> {};

TEST_P(DailyBonusLaterTest, TheNextDayOpensAfterADayAndTheCycleStartsAgainAfterTwo) {
    const LaterCase& c = GetParam();
    OpenMap();
    Bonus().DoGetDailyBonus();
    ASSERT_TRUE(DBM::IsRewardClaimed(0));

    // The wait is counted from the start of day 0: 23 h is short of a day, 25 h opens day 1, and
    // 49 h is past two days, so the cycle returns to day 0 with its mark cleared.
    ReopenAfter(c.hours);
    Bonus().Open(true);
    world->Step(1.0f);
    EXPECT_EQ(DBM::DailyRewardsDay(), c.day);
    EXPECT_EQ(!DBM::IsRewardClaimed(c.day), c.claimable);
    EXPECT_EQ(Shown("DailyBonusPopUp/Panel/Claim"), c.claimable);
    // Day 0's check mark stays for the rest of its cycle only.
    EXPECT_EQ(Shown("DailyBonusPopUp/Panel/Day0/Check"), c.day > 0 || !c.claimable);
    // Applies to the 25 h case alone: today's card stands out while the one after it is still
    // locked.
    if (c.day == 1) {
        EXPECT_EQ(Find("DailyBonusPopUp/Panel/Day1")->GetComponent<engine::Image>()->sprite, Bonus().cardTodaySprite);
        EXPECT_EQ(Find("DailyBonusPopUp/Panel/Day2")->GetComponent<engine::Image>()->sprite, Bonus().cardLockedSprite);
    }
}

INSTANTIATE_TEST_SUITE_P(Hours, DailyBonusLaterTest,
                         ::testing::Values(LaterCase{"23 h: nothing new", 23.0, 0, false},
                                           LaterCase{"25 h: day 1", 25.0, 1, true},
                                           LaterCase{"49 h: day 0 again", 49.0, 0, true}),
                         [](const auto& info) { return testsupport::CaseName(info.param.name); });



TEST_F(DailyTest, ADayLeftUnclaimedPastADayIsStillGivenAndTheNextDayOpensAtOnce) {
    OpenMap();
    // 30 h would have opened day 1 had day 0 been claimed. An unclaimed day holds the cycle where
    // it is instead of being skipped.
    ReopenAfter(30.0);
    EXPECT_EQ(DBM::DailyRewardsDay(), 0);
    EXPECT_FALSE(DBM::IsRewardClaimed(0));
    // Taken before both claims: the first gives energy and no gems, so the 5 gems at the end
    // belong to day 1.
    const int gems = GBM::HardCurrencyGems();
    Bonus().DoGetDailyBonus();
    EXPECT_TRUE(GBM::InfiniteEnergyActivated());
    // The day moves on inside the claim itself, because more than a day has already passed since
    // day 0 began.
    EXPECT_EQ(DBM::DailyRewardsDay(), 1);
    EXPECT_FALSE(DBM::IsRewardClaimed(1));
    Bonus().DoGetDailyBonus();
    EXPECT_EQ(GBM::HardCurrencyGems(), gems + 5);
}

TEST_F(DailyTest, ADayAfterTheSeventhIsClaimedTheCycleStartsAgainAtDayZero) {
    OpenMap();
    PutCycleAt(6);
    Bonus().DoGetDailyBonus();
    ASSERT_TRUE(DBM::IsRewardClaimed(6));
    // Long enough to open a next day, but day 6 is the last, so the number wraps to 0 instead of
    // reaching 7.
    ReopenAfter(25.0);
    EXPECT_EQ(DBM::DailyRewardsDay(), 0);
    // The marks of the whole week must be cleared, or the later days of the new cycle would count
    // as already claimed.
    for (int day = 0; day < DBM::kDays; ++day) EXPECT_FALSE(DBM::IsRewardClaimed(day)) << day;
    world->Step(0.0f);
    EXPECT_TRUE(Shown("DailyBonusButton/Badge"));
}

// Day 0 is claimed; the player sets the clock back (and maybe forward again
// short of a day after the claim) and opens the app.
struct SetBackCase {
    const char* name;
    // Given as a positive number and negated where it is used; a forwardHours of 0 reopens the app
    // without moving the clock again.
    double backHours;
    double forwardHours;
};
void PrintTo(const SetBackCase& c, std::ostream* out) { *out << c.name; }

class DailyBonusSetBackTest : public DailyTest, public ::testing::WithParamInterface<SetBackCase> {};

TEST_P(DailyBonusSetBackTest, AClockSetBackOpensNoDayAndGivesNothing) {
    const SetBackCase& c = GetParam();
    OpenMap();
    Bonus().DoGetDailyBonus();
    ASSERT_TRUE(DBM::IsRewardClaimed(0));
    const Goods before = Holding();
    // Two separate reopenings, so the app sees the clock set back before it goes forward. In the
    // 50 and 40 h case the clock ends 10 h before the claim, yet a cycle restarted at the set-back
    // time would see 40 h pass and open a day. With 72 and 73 h the true gain is just 1 h.
    ReopenAfter(-c.backHours);
    ReopenAfter(c.forwardHours);
    Bonus().DoGetDailyBonus();
    EXPECT_EQ(DBM::DailyRewardsDay(), 0);
    EXPECT_TRUE(DBM::IsRewardClaimed(0));
    EXPECT_EQ(Holding().gems, before.gems);
    EXPECT_FALSE(Shown("DailyBonusButton/Badge"));
}

INSTANTIATE_TEST_SUITE_P(Clock, DailyBonusSetBackTest,
                         ::testing::Values(SetBackCase{"back 3 days", 72.0, 0.0},
                                           SetBackCase{"back 30 h", 30.0, 0.0},
                                           SetBackCase{"back 3 days then right again plus 1 h", 72.0, 73.0},
                                           SetBackCase{"back 50 h then forward 40 h", 50.0, 40.0}),
                         [](const auto& info) { return testsupport::CaseName(info.param.name); });

// With the clock set back while the map is open, the days count real time:
// after 49 real hours the cycle starts again from the true moment, so
// setting the clock right afterwards opens nothing more.
TEST_F(DailyTest, WhileTheClockIsSetBackTheCycleCountsRealTimeAndSettingItRightGivesNothingTwice) {
    OpenMap();
    Bonus().DoGetDailyBonus();
    // Moves the clock with the map still open, unlike the reopenings in the cases above.
    engine::Clock::Advance(-72.0 * kHour);
    RunFor(49.0);
    // Has the manager work out the day again after the 49 hours, so the checks below do not depend
    // on when it would next do so itself.
    Bonus().InitializeDailyRewards();
    ASSERT_EQ(DBM::DailyRewardsDay(), 0);
    ASSERT_FALSE(DBM::IsRewardClaimed(0));
    Bonus().DoGetDailyBonus();
    ASSERT_TRUE(DBM::IsRewardClaimed(0));
    DateTime start;
    ASSERT_TRUE(DateTime::TryParseRoundTrip(GBM::Get_String_PreferenceValue(DBM::StartTimeForDailyRewardsKey, ""), start));
    // The clock now reads 72 - 49 = 23 h before kStart, so a start taken from it would fall far
    // short. The 120 s leave room for the coarseness of the count.
    EXPECT_GE(start - kStart, 49.0 * kHour - 120.0) << "the new cycle starts at the true moment";

    // Unlimited energy ends where the second day 0 put it; a third claim would move it.
    const std::string energyEnds = GBM::Get_String_PreferenceValue(GameLivesController::UnlimitedEnergyTimeStartKey, "");
    // Setting the clock right brings it to about 49 h after kStart, the moment the new cycle
    // began, so no time has passed in it. Had the start been stored 23 h before kStart, this would
    // look like 72 h and open day 0 a third time.
    ReopenAfter(72.0);
    Bonus().DoGetDailyBonus();
    EXPECT_EQ(DBM::DailyRewardsDay(), 0);
    EXPECT_TRUE(DBM::IsRewardClaimed(0));
    EXPECT_EQ(GBM::Get_String_PreferenceValue(GameLivesController::UnlimitedEnergyTimeStartKey, ""), energyEnds);
}

TEST_F(DailyTest, AClaimReachesTheSaveFilesWithItsRewardAtOnce) {
    OpenMap();
    PutCycleAt(4);
    const int gems = GBM::HardCurrencyGems();
    Bonus().DoGetDailyBonus();
    // The test asks for no save of its own: the claim has to start it, and this waits until the
    // files are written.
    ASSERT_TRUE(store->store.WaitForSaves());
    // A kill now: what the next start reads is the files.
    CloseMap();
    GameProgressSavor::DestroyForTests();
    // A new store on the same folder knows nothing but the files, so the 10 gems and the mark of
    // day 4 must both have been saved.
    store = GameProgressSavor::CreateForTests(folder.Path());
    store->LoadData();
    EXPECT_EQ(GBM::HardCurrencyGems(), gems + 10);
    EXPECT_TRUE(DBM::IsRewardClaimed(4));
    OpenMap();
    // Had the gems been saved without the mark, this claim would pay the 10 gems again.
    Bonus().DoGetDailyBonus();
    EXPECT_EQ(GBM::HardCurrencyGems(), gems + 10);
}

TEST_F(DailyTest, ADamagedCycleStartsAgainAtDayZero) {
    struct Case {
        const char* what;
        const char* start;
        int day;
    };
    const Case cases[] = {{"unreadable start", "yesterday", 2}, {"day out of range", "", -3}, {"day past the week", "", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before left behind, so its claim of day 0 cannot carry over.
        StartOver();
        // A case that gives no start text of its own gets the valid kStart, which leaves the day
        // number as the damaged part. Days run from 0 to 6, so -3 and 9 lie on either side of the
        // range.
        GBM::Set_String_PreferenceValue(DBM::StartTimeForDailyRewardsKey, *c.start ? c.start : kStart.ToRoundTrip());
        GBM::Set_Int_PreferenceValue(DBM::DailyRewardsDayKey, c.day);
        // The map is opened after the damage is written, so the manager meets it on loading. It
        // must come up with a day 0 that can be claimed, not just a corrected number.
        OpenMap();
        EXPECT_EQ(DBM::DailyRewardsDay(), 0);
        EXPECT_FALSE(DBM::IsRewardClaimed(0));
        Bonus().DoGetDailyBonus();
        EXPECT_TRUE(DBM::IsRewardClaimed(0));
    }
}

}  // namespace
}  // namespace dailytest
