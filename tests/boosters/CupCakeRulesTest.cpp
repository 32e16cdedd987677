// The bakery's numbers on their own: how far a batch has come, the timer
// text, the stock after a claim and the batch size read from a save.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "boosters/CupCakeRules.h"
#include "engine/platform/DateTime.h"
#include "support/CaseName.h"
#include "world/GameTestWorld.h"

namespace {

using engine::DateTime;

// One moment in a batch's wait, given as the time left rather than the time passed, with the state
// and timer text expected for it.
struct BatchCase {
    const char* name;
    double leftSeconds;  // of the four-hour wait; above four hours: the start is later than now
    bool ready;
    std::string timer;  // when not ready
    bool startInFuture;
};
void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

constexpr double kWholeWait = 4 * 3600.0;

class BatchTest : public testsupport::GameTestWorld, public ::testing::WithParamInterface<BatchCase> {};

// Each case is turned into a pair of clock times, and both the state and the text made from it are
// checked.
TEST_P(BatchTest, ReadsTheTimeLeftOrReady) {
    const BatchCase& c = GetParam();
    const DateTime start(2027, 1, 4, 10, 0, 0);
    // With 60 s left, now is 13:59:00. With five hours left, more than the whole wait, it is
    // 09:00, an hour before the start, which is how a start in the future is made.
    const DateTime now = start.AddSeconds(kWholeWait - c.leftSeconds);
    const CupCakeRules::BatchState state = CupCakeRules::ReadBatch(start, now);
    EXPECT_EQ(state.ready, c.ready);
    EXPECT_EQ(state.startInFuture, c.startInFuture);
    // A ready batch has no time left to show, so its cases leave the timer empty and the text is
    // not compared.
    if (!c.ready) {
        // With 3600.5 s left the time counts up to 61 minutes and reads 1h:1m. With a start in the
        // future it stays at the full 4h:0m, however far ahead the start is.
        EXPECT_EQ(CupCakeRules::TimerText(state.remainHours, state.remainMinutes), c.timer);
    }
}

// The time left reads in whole minutes counted up, so it never shows "60m"
// around an hour boundary and shows "0h:1m" until the very end.
INSTANTIATE_TEST_SUITE_P(
    Batches, BatchTest,
    ::testing::Values(BatchCase{"just started 4 h left", kWholeWait, false, "4h:0m", false},
                      BatchCase{"3 h 59 m 59.5 s left", kWholeWait - 0.5, false, "4h:0m", false},
                      BatchCase{"3 h 59 m left", kWholeWait - 60, false, "3h:59m", false},
                      BatchCase{"3 h left", 3 * 3600.0, false, "3h:0m", false},
                      BatchCase{"2 h 59 m 59.5 s left", 3 * 3600.0 - 0.5, false, "3h:0m", false},
                      BatchCase{"1 h and half a second left", 3600.5, false, "1h:1m", false},
                      BatchCase{"half way", 2 * 3600.0, false, "2h:0m", false},
                      BatchCase{"1 h 30 m left", 90 * 60.0, false, "1h:30m", false},
                      BatchCase{"a minute to go at 13:59", 60, false, "0h:1m", false},
                      BatchCase{"59.5 s left", 59.5, false, "0h:1m", false},
                      BatchCase{"half a second left", 0.5, false, "0h:1m", false},
                      BatchCase{"ready at 14:00 nothing left", 0, true, "", false},
                      BatchCase{"ready a day and two hours on", kWholeWait - 26 * 3600.0, true, "", false},
                      BatchCase{"a start an hour ahead is not ready", kWholeWait + 3600.0, false, "4h:0m", true},
                      BatchCase{"a start five hours ahead is not ready", kWholeWait + 5 * 3600.0, false, "4h:0m",
                                true}),
    [](const ::testing::TestParamInfo<BatchCase>& info) { return testsupport::CaseName(info.param.name); });

// Needs no parameter, as the sweep goes through the values itself.
class BatchSweepTest : public testsupport::GameTestWorld {};

// Every half second of the wait: the minutes stay below 60 and the shown
// time is the time left counted up to a whole minute.
TEST_F(BatchSweepTest, TheShownTimeIsTheTimeLeftUpToAWholeMinute) {
    const DateTime start(2027, 1, 4, 10, 0, 0);
    // Ends the sweep after five failures, since a rule broken everywhere would otherwise report
    // nearly 29,000 of them.
    int wrong = 0;
    // Leaves out both ends: at 0 s the batch is ready, and the full wait has its own case above.
    // Half seconds are exact in a double, so the steps do not drift.
    for (double left = 0.5; left < kWholeWait && wrong < 5; left += 0.5) {
        const CupCakeRules::BatchState state = CupCakeRules::ReadBatch(start, start.AddSeconds(kWholeWait - left));
        const double shown = (state.remainHours * 60.0 + state.remainMinutes) * 60.0;
        // The shown time may never be less than the time left, nor a whole minute more. With 60.5
        // s left it must be 120 s: 60 would be too little, and 180 is past the limit of 120.5.
        const bool ok = !state.ready && state.remainMinutes >= 0 && state.remainMinutes < 60 && shown >= left &&
                        shown < left + 60.0;
        if (!ok) {
            ++wrong;
            ADD_FAILURE() << left << " s left reads "
                          << CupCakeRules::TimerText(state.remainHours, state.remainMinutes);
        }
    }
}

struct StockCase {
    const char* name;
    int stock, batch, after;
};
void PrintTo(const StockCase& c, std::ostream* os) { *os << c.name; }

class StockTest : public testsupport::GameTestWorld, public ::testing::WithParamInterface<StockCase> {};

// The cap limits what a claim adds, not what the player already has: 23 and 5 would be 28 and stop
// at 25, while a stock of 30 stays 30.
TEST_P(StockTest, AClaimAddsTheBatchUpTo25) {
    const StockCase& c = GetParam();
    EXPECT_EQ(CupCakeRules::StockAfterClaim(c.stock, c.batch), c.after);
}

// GoogleTest takes only letters, digits and underscores in these names and wants each to be
// unique, so the sentences go through CaseName and must still differ afterwards.
INSTANTIATE_TEST_SUITE_P(
    Claims, StockTest,
    ::testing::Values(StockCase{"23 and 5 stop at 25", 23, 5, 25}, StockCase{"24 and 5 stop at 25", 24, 5, 25},
                      StockCase{"10 and 5 make 15", 10, 5, 15}, StockCase{"0 and 25 make 25", 0, 25, 25},
                      StockCase{"30 bought in the shop are not cut to 25", 30, 5, 30}),
    [](const ::testing::TestParamInfo<StockCase>& info) { return testsupport::CaseName(info.param.name); });

struct SizeCase {
    const char* name;
    int stored, size;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class BatchSizeTest : public testsupport::GameTestWorld, public ::testing::WithParamInterface<SizeCase> {};

// A stored size goes to the nearest multiple of 5 and is then held between 5 and 25: 7 becomes 5,
// 8 becomes 10 and 90 becomes 25. Zero and negative sizes give the smallest batch, so a bad save
// still yields a usable one.
TEST_P(BatchSizeTest, ASavedSizeReadsAsAWholeStepFrom5To25) {
    EXPECT_EQ(CupCakeRules::BatchSize(GetParam().stored), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, BatchSizeTest,
    ::testing::Values(SizeCase{"5 is 5", 5, 5}, SizeCase{"20 is 20", 20, 20}, SizeCase{"7 is 5", 7, 5},
                      SizeCase{"8 is 10", 8, 10}, SizeCase{"0 is 5", 0, 5}, SizeCase{"Minus 40 is 5", -40, 5},
                      SizeCase{"90 is 25", 90, 25}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return testsupport::CaseName(info.param.name); });

}  // namespace
