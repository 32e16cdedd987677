/*
 * Drives the process-wide clock through its sources (the OS, a fixed moment, a callback) and
 * checks how Advance shifts what Now returns. The shift is shared static state that lasts until a
 * new source or Reset clears it.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "PlatformTestSupport.h"

using engine::Clock;
using engine::DateTime;

class ClockTest : public platform_test::PlatformTest {};

TEST_F(ClockTest, ReadsTheOsLocalTimeByDefault) {
    // A zone away from UTC makes a clock that returned UTC miss by at least 3600 s, far beyond the
    // 2 s allowed for the two separate reads.
    platform_test::ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    ASSERT_TRUE(Clock::IsOsClock());
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    DateTime expected(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                      local.tm_min, local.tm_sec);
    EXPECT_LT(std::fabs(Clock::Now() - expected), 2.0);
}

TEST_F(ClockTest, FixedClockStandsStillUntilAdvanced) {
    const DateTime start(2026, 12, 23, 10, 5, 11);
    Clock::UseFixed(start);
    EXPECT_FALSE(Clock::IsOsClock());
    EXPECT_EQ(Clock::Now(), start);
    EXPECT_EQ(Clock::Now(), start);
    Clock::Advance(1800);
    EXPECT_EQ(Clock::Now(), start.AddMinutes(30));
    // Advances add up: 1800 - 3600 = -1800 s, half an hour before the start.
    Clock::Advance(-3600);
    EXPECT_EQ(Clock::Now(), start.AddMinutes(-30));
    Clock::Advance(0.5);
    EXPECT_EQ(Clock::Now(), start.AddMinutes(-30).AddMilliseconds(500));
}

TEST_F(ClockTest, ANewSourceStartsWithoutTheOldAdvance) {
    Clock::UseFixed(DateTime(2026, 1, 1));
    Clock::Advance(86400);
    int calls = 0;
    // The counter shows that each Now asks the source exactly once and that setting it asks
    // nothing.
    Clock::SetSource([&calls] {
        ++calls;
        return DateTime(2030, 5, 5).AddSeconds(calls);
    });
    EXPECT_EQ(Clock::Now(), DateTime(2030, 5, 5, 0, 0, 1));
    EXPECT_EQ(Clock::Now(), DateTime(2030, 5, 5, 0, 0, 2));
    Clock::SetSource(nullptr);
    EXPECT_TRUE(Clock::IsOsClock());
}

TEST_F(ClockTest, AdvanceAlsoPushesTheOsClock) {
    Clock::Advance(3 * 3600);
    EXPECT_NEAR(Clock::Now() - Clock::OsNow().value(), 3 * 3600.0, 2.0);
    Clock::Reset();
    EXPECT_NEAR(Clock::Now() - Clock::OsNow().value(), 0.0, 2.0);
}

TEST_F(ClockTest, AdvancingPastTheEndsSaturates) {
    Clock::UseFixed(DateTime(9999, 12, 31));
    // 1e12 s is over 31,000 years, so the sum has to stop at the last tick.
    Clock::Advance(1e12);
    EXPECT_EQ(Clock::Now(), DateTime::FromTicks(DateTime::kMaxTicks));
}
