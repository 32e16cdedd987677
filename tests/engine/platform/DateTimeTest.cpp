/*
 * Pins down the calendar type: a count of 100 ns ticks from 0001-01-01 to the end of 9999, its
 * arithmetic and its two text forms. Building from parts either validates (FromParts) or clamps
 * (the constructor), and arithmetic saturates at both ends. The round-trip text carries the offset
 * of the local zone, so those tests fix the zone first; the short form has neither zone nor
 * seconds. Parsers report failure by their return value and leave the target as it was.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "PlatformTestSupport.h"
#include "engine/platform/Clock.h"

using engine::DateTime;
using platform_test::ScopedTimeZone;

namespace {
// POSIX zone rules count hours west of UTC, so CET-1 is one hour ahead of it. Summer time runs
// from the last Sunday of March (week 5 means last) to the last Sunday of October, ending at 3:00.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
// Five hours behind UTC, with summer time from the second Sunday of March to the first Sunday of
// November.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
}  // namespace

class DateTimeTest : public platform_test::PlatformTest {};

TEST_F(DateTimeTest, PartsAreValidatedLikeACalendar) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
        bool valid;
    };
    // 2000 is a leap year because 400 divides it, 1900 is not. Hour 24 and second 60 are refused
    // rather than carried over, and years run from 1 to 9999.
    const Case cases[] = {
        {2024, 2, 29, 0, 0, 0, 0, true},     {2023, 2, 29, 0, 0, 0, 0, false},
        {2000, 2, 29, 0, 0, 0, 0, true},     {1900, 2, 29, 0, 0, 0, 0, false},
        {2026, 2, 30, 0, 0, 0, 0, false},    {2026, 4, 31, 0, 0, 0, 0, false},
        {2026, 13, 1, 0, 0, 0, 0, false},    {2026, 0, 1, 0, 0, 0, 0, false},
        {2026, 1, 0, 0, 0, 0, 0, false},     {2026, 1, 1, 24, 0, 0, 0, false},
        {2026, 1, 1, 25, 0, 0, 0, false},    {2026, 1, 1, 23, 60, 0, 0, false},
        {2026, 1, 1, 23, 59, 60, 0, false},  {2026, 1, 1, 0, 0, 0, 1000, false},
        {2026, 1, 1, -1, 0, 0, 0, false},    {0, 1, 1, 0, 0, 0, 0, false},
        {10000, 1, 1, 0, 0, 0, 0, false},    {1, 1, 1, 0, 0, 0, 0, true},
        {9999, 12, 31, 23, 59, 59, 999, true},
    };
    for (const Case& c : cases) {
        auto parsed = DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        EXPECT_EQ(parsed.has_value(), c.valid) << c.y << "-" << c.mo << "-" << c.d << " " << c.h
                                               << ":" << c.mi << ":" << c.s << "." << c.ms;
        if (parsed) {
            EXPECT_EQ(parsed->Year(), c.y);
            EXPECT_EQ(parsed->Month(), c.mo);
            EXPECT_EQ(parsed->Day(), c.d);
            EXPECT_EQ(parsed->Hour(), c.h);
            EXPECT_EQ(parsed->Minute(), c.mi);
            EXPECT_EQ(parsed->Second(), c.s);
            EXPECT_EQ(parsed->Millisecond(), c.ms);
        }
    }
}

TEST_F(DateTimeTest, ConstructorClampsInvalidParts) {
    EXPECT_EQ(DateTime(2026, 2, 30), DateTime(2026, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 31), DateTime(2024, 2, 29));
    // Each part is clamped on its own with nothing carried: hour 25 becomes 23 and minute 61
    // becomes 59, not 02:01 of the next day.
    EXPECT_EQ(DateTime(2026, 1, 1, 25, 61), DateTime(2026, 1, 1, 23, 59));
    EXPECT_EQ(DateTime(-5, 0, 0), DateTime());
}

TEST_F(DateTimeTest, TicksCountFromYearOne) {
    EXPECT_EQ(DateTime().Ticks(), 0);
    // 719162 days lie between year one and 1970; times 864,000,000,000 ticks a day that gives this
    // count.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000LL);
    // A millisecond holds 10,000 ticks, so adding 9999 to the last millisecond reaches the last
    // tick that can be represented.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999).Ticks(), DateTime::kMaxTicks);
}

TEST_F(DateTimeTest, DayOfWeekAndDayOfYear) {
    struct Case {
        DateTime date;
        int dayOfWeek, dayOfYear;
    };
    // Weekdays count from 0 for Sunday to 6 for Saturday, days of the year from 1. March 1 is 31 +
    // 28 + 1 = 60 in 2026 and 61 in leap year 2024.
    const Case cases[] = {
        {DateTime(1, 1, 1), 1, 1},          // a Monday
        {DateTime(2000, 1, 1), 6, 1},       // a Saturday
        {DateTime(2026, 12, 23), 3, 357},   // a Wednesday
        {DateTime(2024, 12, 31), 2, 366},   // leap year
        {DateTime(2026, 3, 1), 0, 60},      // a Sunday
        {DateTime(2024, 3, 1, 23, 59), 5, 61},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.DayOfWeek(), c.dayOfWeek) << c.date.ToShortForm();
        EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear) << c.date.ToShortForm();
    }
}

TEST_F(DateTimeTest, ArithmeticCrossesMonthsYearsAndLeapDays) {
    EXPECT_EQ(DateTime(2024, 2, 28, 12).AddDays(1), DateTime(2024, 2, 29, 12));
    EXPECT_EQ(DateTime(2023, 2, 28, 12).AddDays(1), DateTime(2023, 3, 1, 12));
    EXPECT_EQ(DateTime(2026, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2027, 1, 1));
    EXPECT_EQ(DateTime(2026, 1, 1).AddMinutes(-1), DateTime(2025, 12, 31, 23, 59));
    EXPECT_EQ(DateTime(2026, 1, 1).AddHours(36), DateTime(2026, 1, 2, 12));
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(0.25).Millisecond(), 250);
    EXPECT_EQ(DateTime(2026, 1, 1).AddMilliseconds(1500), DateTime(2026, 1, 1, 0, 0, 1, 500));
    EXPECT_DOUBLE_EQ(DateTime(2026, 1, 2) - DateTime(2026, 1, 1), 86400.0);
    // The difference is signed seconds, left minus right, so an earlier left side gives a negative
    // number.
    EXPECT_DOUBLE_EQ(DateTime(2026, 1, 1) - DateTime(2026, 1, 1, 0, 0, 30), -30.0);
    EXPECT_DOUBLE_EQ(DateTime(2026, 1, 1).AddSeconds(1800) - DateTime(2026, 1, 1), 1800.0);
    EXPECT_LT(DateTime(2026, 1, 1), DateTime(2026, 1, 1).AddTicks(1));
    EXPECT_EQ(DateTime(2026, 7, 4, 15, 30).Date(), DateTime(2026, 7, 4));
}

TEST_F(DateTimeTest, ArithmeticSaturatesAtTheEndsAndIgnoresNotANumber) {
    const DateTime max = DateTime::FromTicks(DateTime::kMaxTicks);
    EXPECT_EQ(DateTime(9999, 12, 31).AddDays(10), max);
    EXPECT_EQ(DateTime().AddSeconds(-1), DateTime());
    // 1e300 seconds fits a double but no 64-bit tick count, so the range has to be checked before
    // converting to an integer.
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(1e300), max);
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(-1e300), DateTime());
    EXPECT_EQ(DateTime(2026, 1, 1).AddDays(std::numeric_limits<double>::infinity()), max);
    // NaN has no direction to saturate in, so the moment stays unchanged.
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(std::nan("")), DateTime(2026, 1, 1));
    // kMaxTicks + INT64_MAX does not fit in 64 bits: the clamp has to come before the sum can
    // overflow.
    EXPECT_EQ(max.AddTicks(INT64_MAX), max);
    EXPECT_EQ(DateTime().AddTicks(INT64_MIN), DateTime());
    EXPECT_EQ(DateTime::FromTicks(-5), DateTime());
}

TEST_F(DateTimeTest, RoundTripTextCarriesTheLocalOffset) {
    struct Case {
        const char* zone;
        DateTime moment;
        const char* text;
    };
    // The offset belongs to the moment, not just to the zone: Central Europe writes +01:00 in
    // December and +02:00 in July. The half-hour zone checks that offset minutes are written too.
    const Case cases[] = {
        {"UTC0", DateTime(2026, 12, 23, 10, 5, 11), "2026-12-23T10:05:11.0000000+00:00"},
        {kCentralEurope, DateTime(2026, 12, 23, 10, 5, 11), "2026-12-23T10:05:11.0000000+01:00"},
        {kCentralEurope, DateTime(2026, 7, 1, 8, 0, 0, 123), "2026-07-01T08:00:00.1230000+02:00"},
        {kNewYork, DateTime(2026, 1, 15, 23, 59, 59), "2026-01-15T23:59:59.0000000-05:00"},
        {"IST-5:30", DateTime(2026, 1, 15), "2026-01-15T00:00:00.0000000+05:30"},
    };
    for (const Case& c : cases) {
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(c.moment.ToRoundTrip(), c.text) << c.zone;
        // Date and time take 19 characters, so the 8 from there are the point and seven digits,
        // one for each decimal place of a tick.
        EXPECT_EQ(DateTime(2026, 1, 1).AddTicks(1234567).ToRoundTrip().substr(19, 8), ".1234567");
    }
}

TEST_F(DateTimeTest, RoundTripTextReadsBackToTheSameMoment) {
    for (const char* rule : {"UTC0", kCentralEurope, kNewYork, "IST-5:30"}) {
        ScopedTimeZone zone(rule);
        // The moments cover winter, summer, a leap day and years on both sides of 1970. In UTC0
        // the 1969 one is time_t -1, the value mktime also returns for an error. 2100-03-28 01:30
        // lies half an hour before Central Europe goes over to summer time.
        for (DateTime moment : {DateTime(2026, 12, 23, 10, 5, 11).AddTicks(1234567),
                                DateTime(2026, 7, 1, 8), DateTime(2000, 2, 29, 23, 59, 59),
                                DateTime(1969, 12, 31, 23, 59, 59), DateTime(2100, 3, 28, 1, 30)}) {
            DateTime back;
            ASSERT_TRUE(DateTime::TryParseRoundTrip(moment.ToRoundTrip(), back)) << moment.ToRoundTrip();
            EXPECT_EQ(back, moment) << rule << " " << moment.ToRoundTrip();
        }
    }
}

TEST_F(DateTimeTest, RoundTripParsingTurnsAnInstantIntoLocalTime) {
    ScopedTimeZone zone(kCentralEurope);  // +01:00 in December
    struct Case {
        const char* text;
        DateTime local;
    };
    // An offset is taken off to reach UTC, then the local one is added: 10:05:11-03:30 is 13:35:11
    // UTC and 14:35:11 here. A short fraction is read by decimal place, so .5 is 500 ms and not 5.
    const Case cases[] = {
        {"2026-12-23T10:05:11.0000000+01:00", DateTime(2026, 12, 23, 10, 5, 11)},
        {"2026-12-23T10:05:11.0000000+00:00", DateTime(2026, 12, 23, 11, 5, 11)},
        {"2026-12-23T10:05:11.0000000Z", DateTime(2026, 12, 23, 11, 5, 11)},
        {"2026-12-23T10:05:11.0000000-03:30", DateTime(2026, 12, 23, 14, 35, 11)},
        {"2026-12-23T10:05:11+02", DateTime(2026, 12, 23, 9, 5, 11)},
        {"2026-12-31T23:30:00Z", DateTime(2027, 1, 1, 0, 30)},
        // without an offset the text is local time already
        {"2026-12-23T10:05:11.0000000", DateTime(2026, 12, 23, 10, 5, 11)},
        {"2026-12-23T10:05:11", DateTime(2026, 12, 23, 10, 5, 11)},
        {"2026-12-23T10:05:11.5", DateTime(2026, 12, 23, 10, 5, 11, 500)},
        {"2026-12-23T10:05:11.123", DateTime(2026, 12, 23, 10, 5, 11, 123)},
    };
    for (const Case& c : cases) {
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParseRoundTrip(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.local) << c.text << " gave " << parsed.ToRoundTrip();
    }
}

TEST_F(DateTimeTest, RoundTripParsingRejectsBadTextAndLeavesTheTargetAlone) {
    ScopedTimeZone zone("UTC0");
    // Held as std::string because one entry has a NUL inside: its explicit length of 24 keeps the
    // NUL and the four characters after it, which a plain C string would cut off into a valid
    // text. The long runs of digits check that number parsing copes with values beyond an
    // integer's range.
    const std::string nasty[] = {
        "",
        " ",
        "garbage",
        "2026-02-30T00:00:00.0000000+00:00",
        "2026-12-23T25:00:00.0000000+00:00",
        "2026-12-23T24:00:00",
        "2026-12-23T10:60:00",
        "2026-12-23T10:05:61",
        "2026-13-01T00:00:00",
        "0000-01-01T00:00:00",
        "99999-12-23T10:05:11",
        "2026-12-23 10:05:11",
        "2026/12/23T10:05:11",
        "2026-12-23T10:05:11.",
        "2026-12-23T10:05:11.00000000",
        "2026-12-23T10:05:11.0000000+15:00",
        "2026-12-23T10:05:11.0000000+01:60",
        "2026-12-23T10:05:11.0000000+1:00",
        "2026-12-23T10:05:11.0000000 +01:00",
        "2026-12-23T10:05:11.0000000+01:00 ",
        " 2026-12-23T10:05:11",
        "2026-12-23T10:05:11.0000000ZZ",
        "2026-12-23T10:05:11.0000000Q",
        "2026-12-23T1a:05:11",
        "-026-12-23T10:05:11",
        "+2026-12-23T10:05:11",
        "2026-12-23T10:05:11.-1",
        std::string("2026-12-23T10:05:11\0.000", 24),
        "\xef\xbc\x92\xef\xbc\x90\xef\xbc\x92\xef\xbc\x96-12-23T10:05:11",  // full-width digits
        "0001-01-01T00:00:00.0000000+01:00",                              // before year one in UTC
        "9999-12-31T23:59:59.9999999-01:00",                              // after 9999 in UTC
        "99999999999999999999999999-12-23T10:05:11",
        std::string(10000, '9'),
    };
    const DateTime untouched(1999, 9, 9);
    for (const std::string& text : nasty) {
        // The target starts with a date that none of the texts contains, so even a partly written
        // result would show.
        DateTime out = untouched;
        EXPECT_FALSE(DateTime::TryParseRoundTrip(text, out)) << '"' << text << '"';
        EXPECT_EQ(out, untouched) << text;
    }
}

TEST_F(DateTimeTest, RoundTripParsingOfEveryTruncation) {
    ScopedTimeZone zone("UTC0");
    const std::string full = "2026-12-23T10:05:11.1234567+00:00";
    // Lengths at which a prefix is itself a complete text: no fraction, 1 to 7
    // fraction digits, an hour-only offset, the whole thing.
    const std::set<size_t> complete{19, 21, 22, 23, 24, 25, 26, 27, 30, 33};
    // The full length is included: 19 + 8 + 6 = 33. Lengths 20, 28, 29, 31 and 32 must fail
    // because they end at a bare point or in an unfinished offset.
    for (size_t length = 0; length <= full.size(); ++length) {
        DateTime out;
        EXPECT_EQ(DateTime::TryParseRoundTrip(full.substr(0, length), out), complete.count(length) > 0)
            << full.substr(0, length);
    }
}

TEST_F(DateTimeTest, ShortFormWritesAndReadsMonthFirst) {
    // Seconds are cut off, not rounded: 10:05:59 is written as 10:05.
    EXPECT_EQ(DateTime(2026, 12, 23, 10, 5, 59).ToShortForm(), "12/23/2026 10:05");
    EXPECT_EQ(DateTime(2026, 1, 2, 3, 4).ToShortForm(), "01/02/2026 03:04");
    struct Case {
        const char* text;
        DateTime moment;
    };
    // Month, day and hour may have one digit when read, though writing pads them to two.
    const Case good[] = {
        {"12/23/2026 10:05", DateTime(2026, 12, 23, 10, 5)},
        {"01/02/2026 03:04", DateTime(2026, 1, 2, 3, 4)},
        {"1/2/2026 3:04", DateTime(2026, 1, 2, 3, 4)},
        {"02/29/2024 23:59", DateTime(2024, 2, 29, 23, 59)},
    };
    for (const Case& c : good) {
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParseShortForm(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.moment) << c.text;
    }
    // Minutes need two digits and the year four. 23/12 fails because the month comes first, and
    // the day is checked against its month and leap year.
    const std::string bad[] = {"",
                               "12/23/2026",
                               "12/23/2026 10:05:00",
                               "23/12/2026 10:05",
                               "02/30/2026 10:05",
                               "02/29/2023 10:05",
                               "12/23/2026 25:00",
                               "12/23/2026 10:5",
                               "12-23-2026 10:05",
                               "12/23/26 10:05",
                               "123/23/2026 10:05",
                               "12/23/2026  10:05",
                               "12/23/2026 10:05 ",
                               "ab/cd/efgh ij:kl",
                               "12/23/0000 10:05"};
    for (const std::string& text : bad) {
        DateTime out(1999, 9, 9);
        EXPECT_FALSE(DateTime::TryParseShortForm(text, out)) << text;
        EXPECT_EQ(out, DateTime(1999, 9, 9));
    }
    const std::string full = "12/23/2026 10:05";
    // Stops one short of the full text, which is valid. Even the longest prefix, ending in 10:0,
    // fails because of its one-digit minute.
    for (size_t length = 0; length < full.size(); ++length) {
        DateTime out;
        EXPECT_FALSE(DateTime::TryParseShortForm(full.substr(0, length), out)) << full.substr(0, length);
    }
}

TEST_F(DateTimeTest, TodayIsTheClocksDate) {
    // Today takes the date from Clock and drops the time, so one second past 23:59:59 moves it to
    // the next day.
    engine::Clock::UseFixed(DateTime(2026, 12, 23, 23, 59, 59));
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 23));
    engine::Clock::Advance(1);
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 24));
}
