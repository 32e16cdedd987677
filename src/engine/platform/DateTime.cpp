/*
 * Keeps a moment as one count of 100 ns ticks since 0001-01-01 and derives the rest from it. Dates
 * pass through a day number: FromParts() turns year, month and day into days and then ticks, and
 * ToCivil() goes the other way. The Add methods end in AddClamped(), which holds the count within
 * the calendar. Both text readers walk a Cursor over the input, check the parts with FromParts()
 * and write `out` only on success. Zone offsets come from the C library's local time zone.
 */
#include "engine/platform/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/platform/Clock.h"

namespace engine {
namespace {

constexpr int64_t kDaysTo1970 = 719162;  // 0001-01-01 .. 1970-01-01
constexpr int64_t kEpochTicks = kDaysTo1970 * DateTime::kTicksPerDay;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's method).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from 1 March here, which puts the leap day last; January and February
    // belong to the year before.
    y -= m <= 2;
    // An era is 400 years. The shift for negative years makes the truncating division round down.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // (153 * n + 2) / 5 is the number of days before month n counted from March as 0: April is 1,
    // and 155 / 5 = 31, the length of March.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01 the era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, using the same March-based years and 400-year eras.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out so that dividing by 365 gives the year of the era. On the last day,
    // 146096, this is (146096 - 100 + 4 - 1) / 365 = 399 and not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Months 10 and 11 of the March-based year are January and February, which the next line moves
    // into the following calendar year.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

int64_t ClampTicks(int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > DateTime::kMaxTicks ? DateTime::kMaxTicks : ticks);
}

int64_t AddClamped(int64_t base, int64_t delta) {
    int64_t result;
    // A sum overflows only in the direction of delta, so the sign of delta tells which end to
    // saturate at.
    if (__builtin_add_overflow(base, delta, &result)) return delta < 0 ? 0 : DateTime::kMaxTicks;
    return ClampTicks(result);
}

int64_t TicksOf(double amount, double ticksPerUnit) {
    // The 4.0e18 bounds lie beyond kMaxTicks (about 3.16e18) but inside 64 bits, so llround gets
    // only values it can hold. The halved limits are still large enough to drive a date to either
    // end. NaN moves nothing.
    double t = amount * ticksPerUnit;
    if (std::isnan(t)) return 0;
    // Anything beyond the representable span saturates.
    if (t > 4.0e18) return INT64_MAX / 2;
    if (t < -4.0e18) return INT64_MIN / 2;
    return std::llround(t);
}

// A small forward-only reader for the two text forms.
struct Cursor {
    std::string_view text;
    size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    // Leaves the position alone on a mismatch, so a caller can try one character after another.
    bool Take(char c) {
        if (AtEnd() || text[pos] != c) return false;
        ++pos;
        return true;
    }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    // Exactly `count` digits.
    bool Digits(int count, int& value) {
        value = 0;
        // A failure part-way does not rewind the position; the callers give up on the whole text
        // at that point.
        for (int i = 0; i < count; ++i) {
            if (AtEnd() || !IsDigit(text[pos])) return false;
            value = value * 10 + (text[pos++] - '0');
        }
        return true;
    }
    // Between `minCount` and `maxCount` digits.
    bool DigitsBetween(int minCount, int maxCount, int& value, int& count) {
        value = 0;
        count = 0;
        // Stops at maxCount even when more digits follow. The extra digit then fails the caller's
        // next test for a separator or the end.
        while (count < maxCount && !AtEnd() && IsDigit(text[pos])) {
            value = value * 10 + (text[pos++] - '0');
            ++count;
        }
        return count >= minCount;
    }
};

}  // namespace

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second, int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    // The month must have been checked by now, because DaysInMonth gives 0 for a bad one.
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                   kDaysTo1970;
    int64_t ticks = days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                    second * kTicksPerSecond + millisecond * kTicksPerMillisecond;
    return DateTime(ticks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   int millisecond) {
    auto clamp = [](int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); };
    // Year and month are settled first because the day's upper limit depends on them: 2023, 2, 30
    // becomes February 28. With the parts in range FromParts() cannot come back empty, which the
    // dereference below relies on.
    year = clamp(year, 1, 9999);
    month = clamp(month, 1, 12);
    day = clamp(day, 1, DaysInMonth(year, month));
    ticks_ = FromParts(year, month, day, clamp(hour, 0, 23), clamp(minute, 0, 59),
                       clamp(second, 0, 59), clamp(millisecond, 0, 999))
                 ->ticks_;
}

DateTime DateTime::FromTicks(int64_t ticks) { return DateTime(ClampTicks(ticks)); }

DateTime::Civil DateTime::ToCivil() const {
    Civil c{};
    // ticks_ stays within 0 and kMaxTicks, so this division rounds down without a correction for
    // negative values.
    CivilFromDays(ticks_ / kTicksPerDay - kDaysTo1970, c.year, c.month, c.day);
    return c;
}

int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }
int DateTime::Hour() const { return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(ticks_ % kTicksPerHour / kTicksPerMinute); }
int DateTime::Second() const { return static_cast<int>(ticks_ % kTicksPerMinute / kTicksPerSecond); }
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ % kTicksPerSecond / kTicksPerMillisecond);
}

int DateTime::DayOfYear() const {
    Civil c = ToCivil();
    int64_t jan1 = DaysFromCivil(c.year, 1, 1) + kDaysTo1970;
    return static_cast<int>(ticks_ / kTicksPerDay - jan1) + 1;
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }

DateTime DateTime::Today() { return Clock::Now().Date(); }

DateTime DateTime::AddTicks(int64_t ticks) const { return DateTime(AddClamped(ticks_, ticks)); }
DateTime DateTime::AddMilliseconds(double ms) const {
    return AddTicks(TicksOf(ms, static_cast<double>(kTicksPerMillisecond)));
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(TicksOf(seconds, static_cast<double>(kTicksPerSecond)));
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddTicks(TicksOf(minutes, static_cast<double>(kTicksPerMinute)));
}
DateTime DateTime::AddHours(double hours) const {
    return AddTicks(TicksOf(hours, static_cast<double>(kTicksPerHour)));
}
DateTime DateTime::AddDays(double days) const {
    return AddTicks(TicksOf(days, static_cast<double>(kTicksPerDay)));
}

double DateTime::operator-(const DateTime& other) const {
    // Subtracting as integers first keeps close moments exact to the tick; two converted counts of
    // about 6e17 would already have lost their last digits.
    return static_cast<double>(ticks_ - other.ticks_) / static_cast<double>(kTicksPerSecond);
}

int DateTime::UtcOffsetMinutes() const {
    Civil c = ToCivil();
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = Hour();
    tm.tm_min = Minute();
    tm.tm_sec = Second();
    // Lets the C library decide whether daylight saving applies at this local time.
    tm.tm_isdst = -1;
    // mktime's -1 is also a real instant (1969-12-31 23:59:59 UTC); either way
    // the offset read back below is a sensible one.
    std::time_t t = std::mktime(&tm);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

DateTime DateTime::LocalFromUtcTicks(int64_t utcTicks) {
    int64_t seconds = (utcTicks - kEpochTicks) / kTicksPerSecond;
    // Division truncates toward zero, so an instant before 1970 with a fraction needs one second
    // less: half a second before the epoch belongs to second -1, not 0.
    if (utcTicks < kEpochTicks && (utcTicks - kEpochTicks) % kTicksPerSecond != 0) --seconds;
    auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    long offset = 0;
    if (localtime_r(&t, &local)) offset = local.tm_gmtoff;
    // The offset is added to the full tick count, so the part below a second survives. If
    // localtime_r failed, the offset is 0 and the UTC time comes back as it is.
    return FromTicks(AddClamped(utcTicks, static_cast<int64_t>(offset) * kTicksPerSecond));
}

std::string DateTime::ToRoundTrip() const {
    Civil c = ToCivil();
    int offset = UtcOffsetMinutes();
    char sign = offset < 0 ? '-' : '+';
    // The sign is printed on its own so that / and % work on a positive number: -210 minutes
    // becomes -03:30.
    int absOffset = offset < 0 ? -offset : offset;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02d:%02d", c.year,
                  c.month, c.day, Hour(), Minute(), Second(),
                  static_cast<long long>(ticks_ % kTicksPerSecond), sign, absOffset / 60,
                  absOffset % 60);
    return buf;
}

bool DateTime::TryParseRoundTrip(std::string_view text, DateTime& out) {
    Cursor in{text};
    int year, month, day, hour, minute, second;
    if (!in.Digits(4, year) || !in.Take('-') || !in.Digits(2, month) || !in.Take('-') ||
        !in.Digits(2, day) || !in.Take('T') || !in.Digits(2, hour) || !in.Take(':') ||
        !in.Digits(2, minute) || !in.Take(':') || !in.Digits(2, second))
        return false;
    std::optional<DateTime> parts = FromParts(year, month, day, hour, minute, second);
    if (!parts) return false;

    int64_t fraction = 0;
    if (in.Take('.')) {
        int value, count;
        if (!in.DigitsBetween(1, 7, value, count)) return false;
        fraction = value;
        // Pads the fraction to seven digits, which makes it a tick count: ".5" reads as 5 with one
        // digit and grows to 5,000,000 ticks, half a second.
        for (int i = count; i < 7; ++i) fraction *= 10;
    }
    int64_t ticks = parts->ticks_ + fraction;

    if (in.AtEnd()) {
        out = DateTime(ticks);
        return true;
    }
    int64_t offsetTicks = 0;
    if (in.Take('Z')) {
        offsetTicks = 0;
    } else {
        bool negative = false;
        if (in.Take('-'))
            negative = true;
        else if (!in.Take('+'))
            return false;
        int offHours, offMinutes = 0;
        if (!in.Digits(2, offHours)) return false;
        // The minutes may be left out together with their colon: "+02" passes, "+02:" fails, and
        // "+0200" leaves two digits over, which the end test below rejects.
        if (in.Take(':') && !in.Digits(2, offMinutes)) return false;
        if (offHours > 14 || offMinutes > 59) return false;
        offsetTicks = (offHours * 60 + offMinutes) * kTicksPerMinute * (negative ? -1 : 1);
    }
    if (!in.AtEnd()) return false;
    // Local time is UTC plus the offset, so the offset is subtracted: 10:05+01:00 is 09:05 UTC.
    int64_t utc = ticks - offsetTicks;
    // An offset can carry a valid date past the calendar's ends, as with
    // 0001-01-01T00:00:00+01:00; such a text is refused, not clamped.
    if (utc < 0 || utc > kMaxTicks) return false;
    out = LocalFromUtcTicks(utc);
    return true;
}

std::string DateTime::ToShortForm() const {
    Civil c = ToCivil();
    char buf[32];
    // Seconds and smaller parts are dropped, so a moment read back from this form is at the start
    // of its minute.
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d", c.month, c.day, c.year, Hour(),
                  Minute());
    return buf;
}

bool DateTime::TryParseShortForm(std::string_view text, DateTime& out) {
    Cursor in{text};
    int month, day, year, hour, minute, count;
    if (!in.DigitsBetween(1, 2, month, count) || !in.Take('/') ||
        !in.DigitsBetween(1, 2, day, count) || !in.Take('/') || !in.Digits(4, year) ||
        !in.Take(' ') || !in.DigitsBetween(1, 2, hour, count) || !in.Take(':') ||
        !in.Digits(2, minute) || !in.AtEnd())
        return false;
    std::optional<DateTime> parsed = FromParts(year, month, day, hour, minute);
    if (!parsed) return false;
    out = *parsed;
    return true;
}

}  // namespace engine
