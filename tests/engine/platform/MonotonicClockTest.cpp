#include "engine/platform/MonotonicClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/platform/Clock.h"

using engine::Clock;
using engine::DateTime;
using engine::MonotonicClock;

namespace {

constexpr double kMinute = 60.0;
constexpr double kHour = 3600.0;
constexpr double kDay = 86400.0;

// One move of the device clock against real time: the player waits
// `wait` seconds, then sets the clock by `jump` seconds (negative: back).
struct Step {
    double wait;
    double jump;
};

struct TripCase {
    const char* name;
    std::vector<Step> steps;
    // Game time at the end, in seconds after the start.
    double gameSeconds;
};

void PrintTo(const TripCase& c, std::ostream* os) { *os << c.name; }

class MonotonicClockTest : public platform_test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        zone_.emplace("UTC0");
    }
    void TearDown() override {
        zone_.reset();
        PlatformTest::TearDown();
    }

    MonotonicClock MakeClock() {
        return MonotonicClock(
            "test rule",
            [this]() -> std::optional<std::string> {
                if (stored.empty()) return std::nullopt;
                return stored;
            }, [this](const std::string& text) {
                stored = text;
                ++writes;
            });
    }

    static inline const DateTime kStart{2026, 12, 23, 10, 0, 0};
    std::string stored;
    int writes = 0;

private:
    std::optional<platform_test::ScopedTimeZone> zone_;
};

class MonotonicClockTrips : public MonotonicClockTest, public ::testing::WithParamInterface<TripCase> {};

// Against an honest clock (the real time that passed): while the device
// clock never reads ahead of real time, game time is real time at every
// reading, however often and however far the clock went back. A clock set
// ahead cannot be told from time passing, so that time counts, and then
// game time never goes back.
TEST_P(MonotonicClockTrips, GameTimeIsRealTimeUnlessTheClockRanAhead) {
    const TripCase& c = GetParam();
    MonotonicClock clock = MakeClock();
    double real = 0.0, offset = 0.0, last = 0.0;
    bool ranAhead = false;
    auto read = [&] {
        const DateTime device = kStart.AddSeconds(real + offset);
        const double game = clock.Observe(device, real) - kStart;
        EXPECT_GE(game, last) << "game time went back at " << real << " s";
        EXPECT_GE(game, real + offset) << "game time is behind the device clock at " << real << " s";
        if (!ranAhead) {
            EXPECT_DOUBLE_EQ(game, real) << "at " << real << " s of real time";
        }
        last = game;
    };
    read();
    for (const Step& step : c.steps) {
        // The clock is read every second while the player waits.
        for (int t = 0; t < static_cast<int>(step.wait); ++t) {
            real += 1.0;
            read();
        }
        offset += step.jump;
        ranAhead = ranAhead || offset > 0.0;
        read();
    }
    EXPECT_DOUBLE_EQ(last, c.gameSeconds);
}

INSTANTIATE_TEST_SUITE_P(
    BackAndForth, MonotonicClockTrips,
    ::testing::Values(
        TripCase{"honest clock", {{10 * kMinute, 0}}, 10 * kMinute},
        TripCase{"back a day, right again a minute later", {{0, -kDay}, {kMinute, kDay}}, kMinute},
        TripCase{"back 24 minutes and forward again", {{0, -24 * kMinute}, {1, 24 * kMinute}}, 1},
        TripCase{"back 5 minutes, 20 minutes pass, right again",
                 {{0, -5 * kMinute}, {20 * kMinute, 5 * kMinute}},
                 20 * kMinute},
        TripCase{"back and forth twice",
                 {{0, -10 * kMinute}, {5 * kMinute, 10 * kMinute}, {0, -30 * kMinute}, {10 * kMinute, 30 * kMinute}},
                 15 * kMinute},
        TripCase{"back an hour and left there for two", {{kMinute, -kHour}, {2 * kHour, 0}}, 2 * kHour + kMinute},
        TripCase{"forward an hour counts, and back again goes on from there",
                 {{0, kHour}, {10 * kMinute, -kHour}, {5 * kMinute, 0}},
                 kHour + 15 * kMinute},
        TripCase{"back in small steps every minute",
                 {{kMinute, -30}, {kMinute, -30}, {kMinute, -30}, {0, 90}},
                 3 * kMinute}),
    [](const ::testing::TestParamInfo<TripCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(MonotonicClockTest, WithoutRealTimeGameTimeStandsStillWhileTheClockReadsBehind) {
    MonotonicClock clock = MakeClock();
    clock.Observe(kStart);
    EXPECT_EQ(clock.Observe(kStart.AddMinutes(-30)), kStart);
    EXPECT_EQ(clock.Observe(kStart.AddMinutes(-10)), kStart);
    EXPECT_EQ(clock.Observe(kStart.AddMinutes(1)), kStart.AddMinutes(1));
}

TEST_F(MonotonicClockTest, TheMarkOutlivesTheRunAndIsWrittenAtMostOnceAMinute) {
    {
        MonotonicClock clock = MakeClock();
        clock.Observe(kStart);
        EXPECT_EQ(writes, 1) << "the first reading is written at once";
        for (int s = 1; s < 60; ++s) clock.Observe(kStart.AddSeconds(s));
        EXPECT_EQ(writes, 1);
        clock.Observe(kStart.AddSeconds(60));
        EXPECT_EQ(writes, 2);
        clock.Observe(kStart.AddSeconds(75));
        clock.Persist();  // the rule stores a moment, or the app closes
        EXPECT_EQ(writes, 3);
    }
    // The next run, with the clock set back a day while the app was closed.
    MonotonicClock clock = MakeClock();
    EXPECT_DOUBLE_EQ(clock.Observe(kStart.AddDays(-1)) - kStart, 75.0);
    EXPECT_DOUBLE_EQ(clock.Observe(kStart.AddSeconds(80)) - kStart, 80.0);
}

TEST_F(MonotonicClockTest, AChangeOfTimeZoneIsNotAClockSetBack) {
    MonotonicClock clock = MakeClock();
    clock.Observe(kStart);
    const int64_t startUtc = engine::UtcTicksOf(kStart);
    // Moving an hour west: local time reads an hour earlier for the same instant.
    platform_test::ScopedTimeZone west("XXX1");
    const DateTime sameInstant = DateTime::LocalFromUtcTicks(startUtc);
    ASSERT_EQ(sameInstant.Hour(), 9);
    EXPECT_DOUBLE_EQ(clock.Observe(sameInstant.AddSeconds(30)) - sameInstant, 30.0);
}

TEST_F(MonotonicClockTest, AnUnreadableMarkOrClockReadsAsNowWithOneLine) {
    stored = "not a moment";
    engine::Log::Capture log;
    MonotonicClock clock = MakeClock();
    EXPECT_EQ(clock.Observe(kStart), kStart);
    EXPECT_EQ(log.Count(), 1u);
    EXPECT_TRUE(log.Contains("not a date-time"));
    // A clock that cannot be read (or reads past 2262) is the latest good reading.
    EXPECT_EQ(clock.Observe(std::nullopt), kStart);
    EXPECT_EQ(clock.Observe(std::nullopt), kStart);
    EXPECT_EQ(log.Count(), 2u);
    EXPECT_EQ(clock.Observe(kStart.AddSeconds(5)), kStart.AddSeconds(5));
}

struct UnixCase {
    const char* name;
    int64_t seconds;
    int64_t nanoseconds;
    const char* expected;  // round-trip text in UTC, or null when refused
};

TEST_F(MonotonicClockTest, TheOsReadingBeyondNanosecondTimePointsIsRefusedNotWrapped) {
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 1'000'000'000;  // 2262-04-11
    const UnixCase cases[] = {
        {"the epoch", 0, 0, "1970-01-01T00:00:00.0000000+00:00"},
        {"a moment in 2026", 1798020000, 500'000'000, "2026-12-23T10:00:00.5000000+00:00"},
        {"nanoseconds past a whole second", 1798020000, 1'250'000'000, "2026-12-23T10:00:01.2500000+00:00"},
        {"a second before the limit", kLimit - 1, 0, "2262-04-11T23:47:15.0000000+00:00"},
        {"at the limit (2262)", kLimit, 0, nullptr},
        {"the year 3000", 32503680000, 0, nullptr},
        {"far before 1677", -kLimit - 10, 0, nullptr},
    };
    for (const UnixCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DateTime> read = Clock::FromUnixTime(c.seconds, c.nanoseconds);
        ASSERT_EQ(read.has_value(), c.expected != nullptr);
        if (read) {
            EXPECT_EQ(read->ToRoundTrip(), c.expected);
        }
    }
}

}  // namespace
