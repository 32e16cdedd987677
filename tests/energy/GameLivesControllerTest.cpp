/*
 * Checks the lives clock by opening and closing a simulated app, letting seconds pass and moving
 * the device clock, then reading lives, countdown text and stored moments. Three moments are kept
 * between runs: when the next life is due, when unlimited energy ends and the latest clock reading
 * seen. Stored state has to be set before OpenApp, which settles overdue lives and expired energy.
 * Seconds lets time pass with the app running, while ClockJumps moves just the clock; with the app
 * closed, a forward jump also stands for time spent away.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "energy/LivesFixture.h"

namespace livestest {
namespace {

// Times in these tests are in seconds, so this turns minutes into them.
constexpr double kMinute = 60.0;

class GameLivesControllerTest : public LivesTest {};

// ---- regeneration ----

TEST_F(GameLivesControllerTest, FullLivesShowFullAndKeepNoTimer) {
    // A due moment left over from before the lives were filled up (by gems or
    // a purchase) must not survive at full lives.
    engine::DevicePreferences::SetString(GameLivesController::TimeToStartMakingEnergyKey,
                                         kStart.AddMinutes(-30).ToRoundTrip());
    // The stored moment is 30 minutes overdue, which would top up a player with fewer lives on
    // opening. At five lives it has to be dropped instead.
    GBM::Lives(5);
    OpenApp();
    EXPECT_EQ(Display(), "Full");
    EXPECT_EQ(GameLivesController::instance->totalEnergyAvailable, "5");
    EXPECT_FALSE(HasLifeDue());

    // ...so a life lost an hour later comes back after ten minutes, not at once.
    Seconds(3600);
    // Had the old moment survived, it would be 90 minutes overdue by now and the lost life would
    // return at once.
    GBM::ReduceEnergy();
    Seconds(1);
    EXPECT_EQ(GBM::Lives(), 4);
    EXPECT_GT(SecondsToLifeDue(), 10 * kMinute - 1);
}

TEST_F(GameLivesControllerTest, LosingAtFiveLivesCountsDownFromTenMinutes) {
    GBM::Lives(5);
    OpenApp();
    Seconds(5);
    ASSERT_EQ(Display(), "Full");

    GBM::ReduceEnergy();  // the level is lost
    Seconds(1);
    EXPECT_EQ(Display(), "09:59");
    EXPECT_EQ(GameLivesController::instance->totalEnergyAvailable, "4");
    // The wait begins at a step within that second, not at the loss itself, so between 599 and 600
    // seconds are left. The text rounds down to 09:59, and 59 seconds later, with 540 to 541 left,
    // to 09:00.
    EXPECT_GT(SecondsToLifeDue(), 10 * kMinute - 1);
    EXPECT_LT(SecondsToLifeDue(), 10 * kMinute);
    Seconds(59);
    EXPECT_EQ(Display(), "09:00");
}

TEST_F(GameLivesControllerTest, EachTenMinutesBringOneLifeUntilFull) {
    GBM::Lives(3);
    OpenApp();
    EXPECT_EQ(Display(), "10:00");
    // One second short of the wait nothing may be added yet; the life comes exactly at 600
    // seconds.
    Seconds(599);
    EXPECT_EQ(Display(), "00:01");
    EXPECT_EQ(GBM::Lives(), 3);
    Seconds(1);
    EXPECT_EQ(GBM::Lives(), 4);
    // The next wait starts in the same step.
    EXPECT_EQ(Display(), "10:00");
    EXPECT_NEAR(SecondsToLifeDue(), 10 * kMinute, 1e-6);
    // The fifth life ends the cycle: no new wait is started, so the due moment is removed and the
    // text turns to Full.
    Seconds(600);
    EXPECT_EQ(GBM::Lives(), 5);
    EXPECT_EQ(Display(), "Full");
    EXPECT_FALSE(HasLifeDue());
}

TEST_F(GameLivesControllerTest, TheClockCountsOnWhilePlayIsPaused) {
    GBM::Lives(2);
    OpenApp();
    // A time scale of 0 stops game time. The countdown must not depend on it, so 600 seconds still
    // bring the life.
    world->SetTimeScale(0.0f);
    Seconds(600);
    EXPECT_EQ(GBM::Lives(), 3);
}

TEST_F(GameLivesControllerTest, ReopeningAfterTheDueMomentAddsTheOverdueLivesOnce) {
    // Each threshold adds on its own: 1 at 0, +2 at 10, +3 at 20, +4 at 30
    // and +5 at 40 minutes overdue, capped at 5 lives.
    struct Case {
        const char* name;
        int lives;
        double overdueSeconds;  // after the due moment
        int expectedLives;
    };
    // Sums behind some rows: twelve minutes overdue from 1 life is 1 + 1 + 2 = 4; from 3 lives it
    // is 6, cut to 5. Twenty minutes from none is 1 + 2 + 3 = 6, also cut to 5, while one second
    // less stays at 3.
    const Case cases[] = {
        {"just due", 1, 0.0, 2},
        {"under ten minutes gives one", 1, 9 * kMinute + 59, 2},
        {"ten minutes gives three", 1, 10 * kMinute, 4},
        {"twelve minutes gives three", 1, 12 * kMinute, 4},
        {"twelve minutes gives three, capped", 3, 12 * kMinute, 5},
        {"nineteen minutes still three", 0, 19 * kMinute + 59, 3},
        {"twenty-five minutes fills up", 3, 25 * kMinute, 5},
        {"twenty minutes fills up from none", 0, 20 * kMinute, 5},
        {"days later fills up", 0, 3 * 24 * 60 * kMinute, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        GBM::Lives(c.lives);
        OpenApp();
        ASSERT_TRUE(HasLifeDue());
        // Measured while the app is open, so that the jump lands exactly overdueSeconds after the
        // due moment and not after the closing.
        const double toDue = SecondsToLifeDue();
        CloseApp();
        ClockJumps(toDue + c.overdueSeconds);
        OpenApp();
        EXPECT_EQ(GBM::Lives(), c.expectedLives);
        EXPECT_EQ(GameLivesController::instance->totalEnergyAvailable, std::to_string(c.expectedLives));
        // Below five, a fresh ten-minute wait runs; at five, none.
        if (c.expectedLives < 5)
            EXPECT_NEAR(SecondsToLifeDue(), 10 * kMinute, 1e-6);
        else
            EXPECT_FALSE(HasLifeDue());
        // Nothing more on the next seconds.
        Seconds(3);
        // The overdue lives must be granted once. If the old due moment stayed stored, these
        // seconds would grant them again.
        EXPECT_EQ(GBM::Lives(), c.expectedLives);
    }
}

TEST_F(GameLivesControllerTest, ReopeningBeforeTheDueMomentKeepsTheWait) {
    GBM::Lives(2);
    OpenApp();
    CloseApp();
    ClockJumps(7 * kMinute);
    OpenApp();
    EXPECT_EQ(GBM::Lives(), 2);
    EXPECT_EQ(Display(), "03:00");
}

TEST_F(GameLivesControllerTest, OnlyTheFirstManagerRuns) {
    GBM::Lives(4);
    GameLivesController* first = OpenApp();
    engine::SceneObject* second = world->CreateObject("GameLivesController (copy)");
    // The second manager has to give way: after a second its whole object is gone from the world,
    // and `instance` still points to the first.
    second->AddComponent<GameLivesController>();
    Seconds(1);
    EXPECT_EQ(GameLivesController::instance, first);
    EXPECT_EQ(world->Find("GameLivesController (copy)"), nullptr);
    Seconds(599);
    EXPECT_EQ(GBM::Lives(), 5);  // one life, not one per manager
}

TEST_F(GameLivesControllerTest, ALevelStartsOnlyWithALifeOrUnlimitedEnergy) {
    struct Case {
        int lives;
        bool unlimited;
        bool canPlay;
    };
    // A negative count of lives is treated like zero, and unlimited energy overrides the count in
    // either case.
    const Case cases[] = {{1, false, true}, {0, false, false}, {-2, false, false}, {0, true, true}, {5, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lives) + (c.unlimited ? " with unlimited energy" : ""));
        GBM::Lives(c.lives);
        GBM::InfiniteEnergyActivated(c.unlimited);
        EXPECT_EQ(GameLivesController::CanPlayLevel(), c.canPlay);
    }
}

// ---- unlimited energy ----

TEST_F(GameLivesControllerTest, GrantsExtendWhileActiveAndStartFromNowWhileOff) {
    struct Case {
        const char* name;
        double leftBefore;  // seconds of unlimited energy left; 0 = off
        int hrs, min;
        double expectedLeft;
        const char* displayASecondLater;
    };
    // While energy is active a grant is added to the end already stored: 20 + 60 minutes gives 80,
    // shown a second later as 01:19:59. While it is off the grant counts from now. Hours may pass
    // 24, so 25 hours shows as 24:59:59 and not as a day and some minutes.
    const Case cases[] = {
        {"sixty minutes on top of twenty", 20 * kMinute, 0, 60, 80 * kMinute, "01:19:59"},
        {"thirty minutes while off", 0.0, 0, 30, 30 * kMinute, "29:59"},
        {"hours and minutes", 0.0, 2, 15, 135 * kMinute, "02:14:59"},
        {"a day is not wrapped", 0.0, 25, 0, 25 * 60 * kMinute, "24:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        OpenApp();
        // Zero leaves unlimited energy off. Otherwise a first grant sets up the time left; 1200
        // seconds become 20 minutes.
        if (c.leftBefore > 0) {
            GameLivesController::instance->StartUnlimitedTimer(0, static_cast<int>(c.leftBefore / kMinute));
            ASSERT_TRUE(GBM::InfiniteEnergyActivated());
        }
        GameLivesController::instance->StartUnlimitedTimer(c.hrs, c.min);
        EXPECT_TRUE(GBM::InfiniteEnergyActivated());
        EXPECT_NEAR(SecondsOfUnlimitedLeft(), c.expectedLeft, 1e-6);
        Seconds(1);
        EXPECT_EQ(Display(), c.displayASecondLater);
    }
}

TEST_F(GameLivesControllerTest, AGrantWhileOffIgnoresAnOldEnd) {
    // The end lies five hours in the past and the active flag is off. Adding 15 minutes to that
    // end would give energy that is already over, so the flag decides whether the old end counts.
    GBM::Set_String_PreferenceValue(GameLivesController::UnlimitedEnergyTimeStartKey,
                                    kStart.AddHours(-5).ToRoundTrip());
    OpenApp();
    GameLivesController::instance->StartUnlimitedTimer(0, 15);
    EXPECT_NEAR(SecondsOfUnlimitedLeft(), 15 * kMinute, 1e-6);
}

TEST_F(GameLivesControllerTest, UnlimitedEnergyLastsWhileAWholeSecondRemains) {
    struct Case {
        const char* name;
        double left;
        bool active;
        const char* display;
    };
    // The time left is cut to whole seconds before it is judged: 3600.5 counts as 3600 and shows
    // the hour, 3599.5 as 3599 and drops it, and 0.5 as 0, which ends the energy.
    const Case cases[] = {
        {"an hour and half a second", 3600.5, true, "01:00:00"},
        {"just under an hour", 3599.5, true, "59:59"},
        {"one second", 1.0, true, "00:01"},
        {"half a second", 0.5, false, "Full"},
        {"ended a minute ago", -60.0, false, "Full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        // The flag and the end are stored separately, and opening the app has to reconcile them:
        // an end that has passed clears the flag.
        GBM::InfiniteEnergyActivated(true);
        GBM::Set_String_PreferenceValue(GameLivesController::UnlimitedEnergyTimeStartKey,
                                        kStart.AddSeconds(c.left).ToRoundTrip());
        OpenApp();
        EXPECT_EQ(GBM::InfiniteEnergyActivated(), c.active);
        EXPECT_EQ(Display(), c.display);
    }
}

TEST_F(GameLivesControllerTest, WhenUnlimitedEnergyEndsTheLivesShowAgain) {
    GBM::Lives(3);
    OpenApp();
    GameLivesController::instance->StartUnlimitedTimer(0, 2);
    Seconds(1);
    EXPECT_EQ(Display(), "01:59");
    GBM::ReduceEnergy();  // no life spent while unlimited
    EXPECT_EQ(GBM::Lives(), 3);
    // Together with the second above this makes 120, the full two minutes of the grant, so the
    // energy ends here and the display returns to the life countdown.
    Seconds(119);
    EXPECT_FALSE(GBM::InfiniteEnergyActivated());
    // The life clock ran on underneath: two minutes of its ten are gone.
    EXPECT_EQ(Display(), "08:00");
}

// ---- the device clock ----

// One thing the player does: wait `seconds` of real time with the app open,
// set the device clock by `seconds`, close or open the app, or stay away
// `seconds` of real time with the app closed.
struct ClockMove {
    // Wait and Away are real time and happen to every player; Jump is a change of the clock alone,
    // which Play can leave out.
    enum Kind { Wait, Jump, Close, Open, Away } kind;
    double seconds = 0.0;
};
ClockMove Wait(double s) { return {ClockMove::Wait, s}; }
ClockMove Jump(double s) { return {ClockMove::Jump, s}; }
ClockMove Away(double s) { return {ClockMove::Away, s}; }
// Closing and opening take no time, so these are constants with `seconds` left at 0, while the
// other moves are functions that take a duration.
const ClockMove Close{ClockMove::Close};
const ClockMove Open{ClockMove::Open};

// livesAtEnd holds for the player with the moved clock and for the honest one alike.
struct ClockTrip {
    const char* name;
    int livesAtStart;
    std::vector<ClockMove> moves;
    int livesAtEnd;
};

// What the lives clocks show: lives, the text and both stored moments.
struct LivesState {
    int lives;
    std::string display, lifeDue, unlimitedEnd;
    bool operator==(const LivesState&) const = default;
};
// Lets gtest print both states readably when the comparison of a played and an honest trip fails.
std::ostream& operator<<(std::ostream& os, const LivesState& s) {
    return os << s.lives << " lives, \"" << s.display << "\", due " << s.lifeDue << ", unlimited until "
              << s.unlimitedEnd;
}

class ClockTripTest : public LivesTest {
protected:
    // Plays the trip from a fresh player; with `honest` the clock jumps are
    // left out (the clock shows real time throughout).
    LivesState Play(const ClockTrip& trip, bool honest, bool withUnlimited) {
        // Each call starts from a fresh player, so the honest and the played run of one trip
        // cannot influence each other.
        StartOver();
        GBM::Lives(trip.livesAtStart);
        OpenApp();
        // Granted before the first move, so the trip's clock jumps act on both stored moments at
        // once.
        if (withUnlimited) GameLivesController::instance->StartUnlimitedTimer(0, 20);
        for (const ClockMove& move : trip.moves) {
            switch (move.kind) {
                // Seconds takes whole seconds; a fraction in the move would be dropped.
                case ClockMove::Wait: Seconds(static_cast<int>(move.seconds)); break;
                case ClockMove::Jump:
                    // The one difference between the two runs. Everything else, including time
                    // spent away, is the same for both.
                    if (!honest) ClockJumps(move.seconds);
                    break;
                case ClockMove::Close: CloseApp(); break;
                case ClockMove::Open: OpenApp(); break;
                case ClockMove::Away:
                    CloseApp();
                    // Here the clock moves because real time passes with the app closed, so the
                    // honest run makes this jump too.
                    ClockJumps(move.seconds);
                    OpenApp();
                    break;
            }
        }
        // Gives the app time to react to the last move before the state is read. Both runs get the
        // same extra second, so their moments stay comparable.
        Seconds(1);
        return {GBM::Lives(), Display(), LifeDue(),
                GBM::Get_String_PreferenceValue(GameLivesController::UnlimitedEnergyTimeStartKey, "")};
    }
};

// The trips that granted lives, and a clock left set back: the player must
// end exactly where the same player with an honest clock ends.
TEST_F(ClockTripTest, ATripBackAndForthEndsWhereAnHonestClockDoes) {
    constexpr double kHour = 60 * kMinute, kDay = 24 * kHour;
    // Expected lives follow from real time alone. Being away 22 minutes is 12 past the due moment,
    // so 1 life becomes 4. Waiting 25 minutes brings two lives, 2 to 4. One minute plus 20 brings
    // two, 0 to 2. Five plus 10 minutes in the double trip bring one, 2 to 3.
    const ClockTrip trips[] = {
        {"lose every life, back a day, right again a minute later", 0,
         {Jump(-kDay), Wait(kMinute), Jump(kDay)}, 0},
        {"the same while the app is closed", 0,
         {Close, Jump(-kDay), Open, Wait(kMinute), Close, Jump(kDay), Open}, 0},
        {"back 24 minutes and forward again", 0, {Jump(-24 * kMinute), Wait(1), Jump(24 * kMinute)}, 0},
        {"an overdue refill, then back 24 minutes and forward again", 1,
         {Away(22 * kMinute), Wait(5), Jump(-24 * kMinute), Wait(5), Jump(24 * kMinute)}, 4},
        {"back an hour and left there for 25 minutes", 2, {Jump(-60 * kMinute), Wait(25 * kMinute)}, 4},
        {"back 5 minutes, 20 minutes pass, right again", 0,
         {Wait(kMinute), Jump(-5 * kMinute), Wait(20 * kMinute), Jump(5 * kMinute)}, 2},
        {"back and forth twice", 2,
         {Jump(-10 * kMinute), Wait(5 * kMinute), Jump(10 * kMinute), Jump(-30 * kMinute), Wait(10 * kMinute),
          Jump(30 * kMinute)},
         3},
    };
    for (const ClockTrip& trip : trips) {
        for (bool unlimited : {false, true}) {
            SCOPED_TRACE(std::string(trip.name) + (unlimited ? ", with 20 minutes of unlimited energy" : ""));
            const LivesState honest = Play(trip, true, unlimited);
            const LivesState played = Play(trip, false, unlimited);
            // The fixed number is checked for both runs as well, because comparing them with each
            // other would pass if both were wrong in the same way.
            EXPECT_EQ(played.lives, trip.livesAtEnd);
            EXPECT_EQ(honest.lives, trip.livesAtEnd);
            EXPECT_EQ(played, honest);
        }
    }
}

TEST_F(GameLivesControllerTest, AClockSetBackMovesNoStoredMomentAndTakesNothing) {
    GBM::Lives(3);
    OpenApp();
    GameLivesController::instance->StartUnlimitedTimer(0, 20);
    Seconds(3 * 60);  // 7 minutes to the next life, 17 of unlimited energy
    const std::string due = LifeDue();
    const std::string end = GBM::Get_String_PreferenceValue(GameLivesController::UnlimitedEnergyTimeStartKey, "");
    // Starts after the grant, so it counts only the lines the jump causes.
    engine::Log::Capture log;
    ClockJumps(-3 * 60 * kMinute);
    Seconds(60);
    // Three hours back and a minute on: the clocks go on at the pace of real
    // time; nothing stored moves.
    EXPECT_EQ(GBM::Lives(), 3);
    // The setback is absorbed without rewriting anything: the stored texts stay identical while
    // the countdown loses just the real minute, from 17:00 to 16:00.
    EXPECT_EQ(LifeDue(), due);
    EXPECT_EQ(GBM::Get_String_PreferenceValue(GameLivesController::UnlimitedEnergyTimeStartKey, ""), end);
    EXPECT_EQ(Display(), "16:00");
    EXPECT_TRUE(GBM::InfiniteEnergyActivated());
    EXPECT_EQ(log.Count(), 2u) << "one line for each clock, not one per second";
    // Of the 7 minutes left before the jump one has passed, so six more bring the life on time.
    Seconds(6 * 60);
    EXPECT_EQ(GBM::Lives(), 4);
}

TEST_F(GameLivesControllerTest, AClockSetBackWhileClosedStartsFromTheLatestReading) {
    GBM::Lives(0);
    OpenApp();
    Seconds(2 * 60);  // 8 minutes to the next life
    CloseApp();
    // With the app closed, real time cannot be told from a clock change. The stored latest reading
    // serves as a floor: opening a day earlier continues from there with 8 minutes left, 07:59
    // after a second, and not with a day and 8 minutes.
    ClockJumps(-24 * 60 * kMinute);
    OpenApp();
    Seconds(1);
    EXPECT_EQ(GBM::Lives(), 0);
    EXPECT_EQ(Display(), "07:59");
    Seconds(8 * 60);
    EXPECT_EQ(GBM::Lives(), 1);
}

TEST_F(GameLivesControllerTest, ADueMomentTooFarAheadIsPulledInToTenMinutes) {
    // A wait is never longer than ten minutes, so a moment 30 hours ahead cannot be a real one. It
    // is shortened to a full wait from now, with one log line and no life granted.
    GBM::Lives(2);
    engine::DevicePreferences::SetString(GameLivesController::TimeToStartMakingEnergyKey,
                                         kStart.AddHours(30).ToRoundTrip());
    engine::Log::Capture log;
    OpenApp();
    EXPECT_EQ(GBM::Lives(), 2);
    EXPECT_EQ(Display(), "10:00");
    EXPECT_NEAR(SecondsToLifeDue(), 10 * kMinute, 1e-6);
    EXPECT_EQ(log.Count(), 1u);
}

TEST_F(GameLivesControllerTest, AStoredMomentThatCannotBeReadCountsAsNow) {
    const char* garbage[] = {"garbage", "", "2026-13-45T99:00:00", "12/23/2026 10:05"};
    for (const char* text : garbage) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        // Clears the previous text's lives and moments, so each case starts with the same two
        // lives.
        StartOver();
        // The next life is due "now": it comes, and a new wait starts.
        GBM::Lives(2);
        engine::DevicePreferences::SetString(GameLivesController::TimeToStartMakingEnergyKey, text);
        // Unlimited energy ending "now" is over.
        GBM::InfiniteEnergyActivated(true);
        GBM::Set_String_PreferenceValue(GameLivesController::UnlimitedEnergyTimeStartKey, text);
        // The latest clock reading is damaged too, which accounts for the third log line next to
        // those for the due moment and the energy end.
        engine::DevicePreferences::SetString(GameLivesController::LivesClockLastSeenKey, text);
        engine::Log::Capture log;
        OpenApp();
        Seconds(2);
        // A due moment of "now" is zero seconds overdue and gives one life, 2 to 3. The new wait
        // starts on opening, so two seconds later 598 are left, shown as 09:58.
        EXPECT_EQ(GBM::Lives(), 3);
        EXPECT_NEAR(SecondsToLifeDue(), 10 * kMinute - 2, 1e-6);
        EXPECT_FALSE(GBM::InfiniteEnergyActivated());
        EXPECT_EQ(Display(), "09:58");
        // One line for each unreadable moment, not one per second.
        EXPECT_EQ(log.Count(), 3u);
    }
}

TEST_F(GameLivesControllerTest, AGrantOverAnUnreadableEndStartsFromNow) {
    // With the flag on, the grant extends the stored end. That end cannot be read and counts as
    // now, so the result is 15 minutes from now, the same as for a grant while off.
    GBM::InfiniteEnergyActivated(true);
    GBM::Set_String_PreferenceValue(GameLivesController::UnlimitedEnergyTimeStartKey, "not a moment");
    engine::Log::Capture log;
    GameLivesController controller;  // no engine hooks needed for a grant
    controller.StartUnlimitedTimer(0, 15);
    EXPECT_TRUE(GBM::InfiniteEnergyActivated());
    EXPECT_NEAR(SecondsOfUnlimitedLeft(), 15 * kMinute, 1e-6);
    EXPECT_TRUE(log.Contains("not a date-time"));
}

// ---- texts ----

TEST_F(GameLivesControllerTest, CountdownTexts) {
    struct Case {
        double seconds;
        const char* life;
        const char* unlimited;
    };
    // The life text keeps counting minutes past an hour: 4799 seconds are 79:59 and 90000 are
    // 1500:00. The unlimited text adds an hour field from 3600 seconds on, giving 01:19:59 and
    // 25:00:00. Both cut fractions, so 59.99 shows as 59, and both show a negative rest as 00:00.
    const Case cases[] = {
        {-5.0, "00:00", "00:00"},      {0.9, "00:00", "00:00"},        {59.99, "00:59", "00:59"},
        {600.0, "10:00", "10:00"},     {3599.0, "59:59", "59:59"},     {3600.0, "60:00", "01:00:00"},
        {4799.0, "79:59", "01:19:59"}, {90000.0, "1500:00", "25:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // The text functions take ticks, so the fraction of a second is still present when they
        // are called and the rounding down is theirs.
        const auto ticks = static_cast<int64_t>(c.seconds * DateTime::kTicksPerSecond);
        EXPECT_EQ(GameLivesController::LifeCountdownText(ticks), c.life);
        EXPECT_EQ(GameLivesController::UnlimitedCountdownText(ticks), c.unlimited);
    }
}

}  // namespace
}  // namespace livestest
