/*
 * Runs the positivity streak through its real panel: the tests tap rows and gifts, step engine
 * frames, then read back coins, gems, stored preferences and label text. OpenStreak builds the
 * lives manager, canvas, button and panel; ReopenStreakAfter tears them down, moves the device
 * clock and builds them again, while the preferences carry the streak across. FinishToday writes
 * those preferences directly, so the streak and gift tests need not sit through countdowns. A
 * fixture test has to open the panel before it uses Streak(), which dereferences the panel's
 * reference.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "daily/DailyFixture.h"
#include "daily/DailyPositivityManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/PositivityPanel.h"
#include "support/CaseName.h"

namespace dailytest {
namespace {

using DPM = DailyPositivityManager;

class PositivityTest : public DailyTest {
protected:
    // Takes the place of OpenMap and fills the same `canvas`, so CloseMap, Find and Shown keep
    // working. The bonus and tasks panels are not built, so Bonus() and Tasks() have nothing to
    // return here.
    void OpenStreak() {
        {
            engine::HookBatch batch;
            world->CreateObject("GameLivesController")->AddComponent<GameLivesController>();
            canvas = menuwidgets::Canvas();
            button = menuwidgets::SpriteButton("PositivityButton", canvas, {}, {130.0f, 130.0f}, "menu/button_round");
            streak = BuildPositivityPanel(*canvas, button);
        }
        // Zero-length frames let start-up finish without moving the device clock, which follows
        // the engine's time.
        for (int i = 0; i < 3; ++i) world->Step(0.0f);
        ASSERT_TRUE(streak.Get() && streak.Get()->IsReady());
    }
    // The clock jumps only after the old panel is gone, so the new one meets the later time at
    // start-up, as after an app restart.
    void ReopenStreakAfter(double hours) {
        CloseMap();
        engine::Clock::Advance(hours * kHour);
        OpenStreak();
    }
    DPM& Streak() { return *streak.Get(); }
    std::string TextOf(const std::string& path) {
        engine::SceneObject* object = Find(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    std::string Row(int row) { return "PositivityPopUp/Panel/Row" + std::to_string(row); }
    // Today's activities marked done, as four finished countdowns leave them.
    void FinishToday(int done) {
        // joyAllAgenda is one flat list, a day's activities after another: with one completed day,
        // today starts at index 4. The completed days must therefore be stored before this call,
        // and `done` must stay within one day's activities.
        const int first = DPM::CompletedDays() * DPM::kActivitiesPerDay;
        for (int i = 0; i < done; ++i)
            GBM::Set_Int_PreferenceValue(Streak().joyAllAgenda[static_cast<size_t>(first + i)].agendaDetail, 1);
        // The count is stored apart from the marks, so both are written to agree before the reload
        // shows them to the open panel.
        GBM::Set_Int_PreferenceValue(DPM::ClaimedDailyJoyKey, done);
        Streak().RelaodJoyAgenda();
    }

    engine::Button* button = nullptr;
    engine::Ref<DPM> streak;
};

TEST_F(PositivityTest, AFiveSecondActivityCountsDownAndPaysAboutSixSecondsAfterItsStart) {
    OpenStreak();
    // The labels and the payment window below fit a five second activity only, so another duration
    // stops the test here.
    ASSERT_EQ(Streak().activeAgenda.at(0).timeToAchiveAgenda, 5);
    const int coins = Streak().activeAgenda[0].insentiveIocns;
    Streak().Open();
    world->Step(1.0f);
    const int before = GBM::SoftCurrencyCoins();
    ASSERT_TRUE(world->TapObject(Find(Row(0) + "/Begin")));
    std::vector<std::string> shown;
    // Stays negative if no coins arrive, which then fails the lower bound below.
    double paidAt = -1.0;
    // Up to 100 frames of 0.1 s, or 10 s. The label is read after each frame and kept only when it
    // changes, leaving one entry per second shown.
    for (int frame = 1; frame <= 100 && paidAt < 0.0; ++frame) {
        world->Step(0.1f);
        const std::string timer = TextOf("PositivityTimer/Panel/Timer");
        if (shown.empty() || shown.back() != timer) shown.push_back(timer);
        if (GBM::SoftCurrencyCoins() != before) paidAt = frame * 0.1;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:05", "00:04", "00:03", "00:02", "00:01", "00:00"}));
    // Six labels of about a second each, 00:05 down to 00:00, put the payment near 6 s; the
    // margins allow for frame steps.
    EXPECT_GE(paidAt, 5.9);
    EXPECT_LE(paidAt, 7.0);
    EXPECT_EQ(GBM::SoftCurrencyCoins() - before, coins);
    EXPECT_TRUE(DPM::IsActivityDone(Streak().activeAgenda[0]));
    EXPECT_EQ(DPM::ClaimedDailyJoy(), 1);
    // The done row reads "Claimed" and cannot be started again.
    world->Step(2.0f);
    EXPECT_EQ(TextOf(Row(0) + "/Begin/Label"), "Claimed");
    EXPECT_FALSE(Find(Row(0) + "/Begin")->GetComponent<engine::Button>()->interactable);
    // Asks the manager directly, past the disabled button, so the refusal must come from the
    // manager itself.
    Streak().DisplayJoyAgenda(0);
    EXPECT_FALSE(Streak().IsCountingDown());
}

TEST_F(PositivityTest, CancellingTheCountdownPaysNothingAndLeavesTheRowStartable) {
    OpenStreak();
    Streak().Open();
    world->Step(1.0f);
    const int before = GBM::SoftCurrencyCoins();
    ASSERT_TRUE(world->TapObject(Find(Row(1) + "/Begin")));
    for (int i = 0; i < 30; ++i) world->Step(0.1f);
    ASSERT_TRUE(Shown("PositivityTimer/Panel"));
    ASSERT_TRUE(world->TapObject(Find("PositivityTimer/Panel/Cancel")));
    // Waits 30 s, twice what the full run below needs, so a countdown that survived the cancel
    // would have paid by now.
    for (int i = 0; i < 300; ++i) world->Step(0.1f);
    EXPECT_EQ(GBM::SoftCurrencyCoins(), before);
    EXPECT_FALSE(Shown("PositivityTimer/Panel"));
    EXPECT_FALSE(DPM::IsActivityDone(Streak().activeAgenda[1]));
    EXPECT_EQ(TextOf(Row(1) + "/Begin/Label"), "Begin");
    // And it runs again to the end.
    ASSERT_TRUE(world->TapObject(Find(Row(1) + "/Begin")));
    for (int i = 0; i < 150; ++i) world->Step(0.1f);
    EXPECT_EQ(GBM::SoftCurrencyCoins() - before, Streak().activeAgenda[1].insentiveIocns);
}

// One row of the streak table: the first three numbers set the scene, daysAfter and cleared are
// what must be found after reopening.
struct StreakCase {
    const char* name;
    int completedDays;  // where the streak stands
    int doneToday;
    double hoursLater;
    int daysAfter;
    bool cleared;  // every mark and gift gone
};
void PrintTo(const StreakCase& c, std::ostream* out) { *out << c.name; }

class PositivityStreakTest : public PositivityTest, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(PositivityStreakTest, ReopeningLaterMovesOrRestartsTheStreak) {
    const StreakCase& c = GetParam();
    OpenStreak();
    // Must come before FinishToday, which works out today's first activity from this count.
    GBM::Set_Int_PreferenceValue(DPM::CompletedDaysKey, c.completedDays);
    FinishToday(c.doneToday);
    // The key is kept from before the reopening, because activeAgenda may then show another day. A
    // completed count of 2 gives index 8, the first activity of day three.
    const std::string firstMark = Streak().joyAllAgenda[static_cast<size_t>(c.completedDays * 4)].agendaDetail;
    ReopenStreakAfter(c.hoursLater);
    EXPECT_EQ(DPM::CompletedDays(), c.daysAfter);
    // Today's count lasts only in the 10 hour row; after 30 or 50 hours it is zero whether the
    // streak moved on or restarted.
    EXPECT_EQ(DPM::ClaimedDailyJoy(), c.hoursLater < 24.0 ? c.doneToday : 0);
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(firstMark, 0) == 1, !c.cleared && c.doneToday > 0);
    ASSERT_EQ(Streak().activeAgenda.size(), 4u);
    EXPECT_EQ(Streak().activeAgenda[0].agendaDetail, Streak().joyAllAgenda[static_cast<size_t>(c.daysAfter * 4)].agendaDetail);
    // The gift of a completed day stays claimable until collected; none after a restart.
    EXPECT_EQ(Shown("PositivityButton/Badge"), c.daysAfter > 0);
}

// The rows differ by one condition at a time: at 30 hours four done moves on but three restarts,
// and with four done 50 hours restarts as well. Finishing the third day also goes back to day
// zero, with its marks cleared.
INSTANTIATE_TEST_SUITE_P(
    Positivity, PositivityStreakTest,
    ::testing::Values(StreakCase{"DayOneDoneThirtyHoursLaterIsDayTwo", 0, 4, 30.0, 1, false},
                      StreakCase{"ThreeOfFourDoneThirtyHoursLaterRestarts", 0, 3, 30.0, 0, true},
                      StreakCase{"DayOneDoneFiftyHoursLaterRestarts", 0, 4, 50.0, 0, true},
                      StreakCase{"DayTwoDoneIsDayThree", 1, 4, 30.0, 2, false},
                      StreakCase{"DayThreeDoneRestartsAndLosesTheGifts", 2, 4, 30.0, 0, true},
                      StreakCase{"SameDayStaysPut", 0, 2, 10.0, 0, false}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

TEST_F(PositivityTest, AGiftPaysItsGemsOnceAndALockedGiftOnlyShowsWhatItHolds) {
    OpenStreak();
    Streak().Open();
    world->Step(1.0f);
    const int before = GBM::HardCurrencyGems();
    // Nothing is finished yet, so this tap may only open the note with the gift's amount, which is
    // gone again 3.5 s later.
    ASSERT_TRUE(world->TapObject(Find("PositivityPopUp/Panel/Gift0/Claim")));
    EXPECT_EQ(GBM::HardCurrencyGems(), before);
    EXPECT_TRUE(Shown("PositivityPopUp/Panel/Gift0/Claim/GiftInfo"));
    EXPECT_EQ(TextOf("PositivityPopUp/Panel/Gift0/Claim/GiftInfo/Amount"), "x" + std::to_string(Streak().rewardTokens[0]));
    world->Step(3.5f);
    EXPECT_FALSE(Shown("PositivityPopUp/Panel/Gift0/Claim/GiftInfo"));

    FinishToday(4);
    EXPECT_EQ(TextOf("PositivityPopUp/Panel/Gift0/Claim/Label"), "Claim Reward");
    ASSERT_TRUE(world->TapObject(Find("PositivityPopUp/Panel/Gift0/Claim")));
    EXPECT_EQ(GBM::HardCurrencyGems() - before, Streak().rewardTokens[0]);
    EXPECT_TRUE(DPM::IsGiftClaimed(0));
    // A second claim made directly on the manager, which must leave the gems as the first one left
    // them.
    Streak().DailyClaimedGift(0);
    EXPECT_EQ(GBM::HardCurrencyGems() - before, Streak().rewardTokens[0]);
    world->Step(1.0f);
    EXPECT_FALSE(Shown("PositivityPopUp/Panel/Gift0/Claim"));
}

TEST_F(PositivityTest, AClockSetBackNeverPaysAStreakDayTwice) {
    OpenStreak();
    FinishToday(4);
    ReopenStreakAfter(30.0);
    ASSERT_EQ(DPM::CompletedDays(), 1);
    // The clock goes back to the first day and forward again by less than a day of game time.
    CloseMap();
    engine::Clock::Advance(-30.0 * kHour);
    OpenStreak();
    EXPECT_EQ(DPM::CompletedDays(), 1);
    // The jumps of +30, -30 and +30 hours end at 16:00 on 24 December, the very time at which the
    // first day was already counted.
    ReopenStreakAfter(30.0);
    EXPECT_EQ(DPM::CompletedDays(), 1) << "the hours set back and forward again are no new day";
    EXPECT_EQ(Streak().activeAgenda[0].agendaDetail, Streak().joyAllAgenda[4].agendaDetail);
}

TEST(PositivityTimerText, ReadsMinutesZeroAndTwoDigitSeconds) {
    EXPECT_EQ(DPM::TimerText(5), "00:05");
    EXPECT_EQ(DPM::TimerText(0), "00:00");
    EXPECT_EQ(DPM::TimerText(42), "00:42");
}

}  // namespace
}  // namespace dailytest
