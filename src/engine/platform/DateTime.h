#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local wall-clock date and time, years 1 to 9999, to the tick (100 ns).
// Daily features and lives store these as text and compare them by
// subtraction. Out-of-range arithmetic saturates at the ends instead of
// wrapping.
class DateTime {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999LL;

    // 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    // Out-of-range parts are clamped into range (Feb 30 becomes Feb 28/29);
    // use FromParts to find out whether the parts were valid.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0);

    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0,
                                             int millisecond = 0);
    // Clamped into [0, kMaxTicks].
    static DateTime FromTicks(int64_t ticks);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 for a month outside 1..12

    int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;  // 1..366
    int DayOfWeek() const;  // 0 = Sunday .. 6 = Saturday

    // Midnight at the start of this date.
    DateTime Date() const;
    // Midnight at the start of the clock's current date.
    static DateTime Today();

    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    // Seconds from `other` to this (positive when this is later).
    double operator-(const DateTime& other) const;
    auto operator<=>(const DateTime&) const = default;

    // "2026-12-23T10:05:11.0000000+01:00": seven fractional digits and the
    // local UTC offset in force at that moment.
    std::string ToRoundTrip() const;
    // Reads the round-trip form. A text with an offset or "Z" names an
    // instant and is turned into the local time of that instant; a text
    // without one is taken as local time. Accepts 0 to 7 fractional digits.
    // False (and `out` untouched) for anything else; never throws.
    static bool TryParseRoundTrip(std::string_view text, DateTime& out);

    // "12/23/2026 10:05".
    std::string ToShortForm() const;
    // Reads "MM/dd/yyyy HH:mm" (one-digit month, day and hour are accepted).
    static bool TryParseShortForm(std::string_view text, DateTime& out);

    // The local zone's offset from UTC, in minutes, at this local time.
    int UtcOffsetMinutes() const;
    // The local time of a UTC instant given in ticks since 0001-01-01 UTC.
    static DateTime LocalFromUtcTicks(int64_t utcTicks);

private:
    explicit constexpr DateTime(int64_t ticks) : ticks_(ticks) {}
    struct Civil {
        int year, month, day;
    };
    Civil ToCivil() const;

    int64_t ticks_ = 0;
};

}  // namespace engine
