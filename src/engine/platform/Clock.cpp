/*
 * Builds the local time from a source, either the OS clock or a replacement function, plus an
 * offset in ticks that Advance and SetTo move. TryNow copies both under one mutex, reads the
 * source with the lock released and remembers each good OS reading without the offset. Now falls
 * back on that reading when TryNow comes back empty. SetSource starts everything afresh, so an
 * offset must be pushed after the source it belongs to has been set.
 */
#include "engine/platform/Clock.h"

#include <time.h>

#include <limits>
#include <mutex>

#include "engine/platform/Log.h"

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    std::function<DateTime()> source;
    int64_t advanceTicks = 0;
    // The last reading of the OS clock that was in range, and whether the
    // out-of-range one has been logged this run.
    std::optional<DateTime> lastGoodOs;
    bool outOfRangeLogged = false;
};

ClockState& State() {
    static ClockState state;
    return state;
}

// 0001-01-01 .. 1970-01-01 in ticks.
constexpr int64_t kEpochTicks = 719162LL * DateTime::kTicksPerDay;

}  // namespace

std::optional<DateTime> Clock::FromUnixTime(int64_t seconds, int64_t nanoseconds) {
    constexpr int64_t kNanosPerSecond = 1'000'000'000;
    // Carries whole seconds over and leaves a remainder of 0 to 999,999,999, since C++ division
    // rounds towards zero. For (0, -1) the remainder is -1, which becomes second -1 with
    // 999,999,999 ns: the last tick before 1970.
    seconds += nanoseconds / kNanosPerSecond;
    nanoseconds %= kNanosPerSecond;
    if (nanoseconds < 0) {
        nanoseconds += kNanosPerSecond;
        --seconds;
    }
    // Whole nanoseconds since 1970 must fit in 64 bits.
    constexpr int64_t kMaxSeconds = std::numeric_limits<int64_t>::max() / kNanosPerSecond;
    constexpr int64_t kMinSeconds = std::numeric_limits<int64_t>::min() / kNanosPerSecond;
    // The edge seconds are refused too, so the largest accepted value is 9,223,372,035. Now()
    // relies on this when it dereferences its limit.
    if (seconds >= kMaxSeconds || seconds <= kMinSeconds) return std::nullopt;
    const int64_t utcTicks = kEpochTicks + seconds * DateTime::kTicksPerSecond + nanoseconds / 100;
    return DateTime::LocalFromUtcTicks(utcTicks);
}

std::optional<DateTime> Clock::OsNow() {
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0) return std::nullopt;
    return FromUnixTime(static_cast<int64_t>(now.tv_sec), static_cast<int64_t>(now.tv_nsec));
}

std::optional<DateTime> Clock::TryNow() {
    std::function<DateTime()> source;
    int64_t advance;
    {
        ClockState& s = State();
        std::lock_guard lock(s.mutex);
        // Copied with its offset under one lock, so a SetSource on another thread cannot pair the
        // old source with the new offset.
        source = s.source;
        advance = s.advanceTicks;
    }
    // The source runs outside the lock so that it may itself read the clock.
    if (source) return source().AddTicks(advance);
    const std::optional<DateTime> os = OsNow();
    bool logNow = false;
    std::optional<DateTime> lastGood;
    {
        ClockState& s = State();
        std::lock_guard lock(s.mutex);
        if (os) {
            s.lastGoodOs = os;
        } else {
            // One line per bad spell would flood the log at frame rate, so the flag stays set
            // until SetSource clears it. The text is written further down, after the lock is
            // released.
            logNow = !s.outOfRangeLogged;
            s.outOfRangeLogged = true;
            lastGood = s.lastGoodOs;
        }
    }
    if (logNow)
        Log::Write("Clock: the device clock reads a time beyond 2262-04-11 (or cannot be read); " +
                   std::string(lastGood ? "the last good reading stands in for it"
                                        : "it stands still at that limit") +
                   " until it is set right");
    if (!os) return std::nullopt;
    return os->AddTicks(advance);
}

DateTime Clock::Now() {
    // A replacement source always gives a value, so the code below runs just for the OS clock.
    if (std::optional<DateTime> now = TryNow()) return *now;
    ClockState& s = State();
    std::optional<DateTime> lastGood;
    int64_t advance;
    {
        std::lock_guard lock(s.mutex);
        lastGood = s.lastGoodOs;
        advance = s.advanceTicks;
    }
    // No good reading yet: the limit itself, never a wrapped-round date.
    const DateTime base = lastGood ? *lastGood : *FromUnixTime(std::numeric_limits<int64_t>::max() / 1'000'000'000 - 1, 0);
    return base.AddTicks(advance);
}

void Clock::SetSource(std::function<DateTime()> source) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.source = std::move(source);
    // The offset and the last good reading belonged to the previous source; kept, they would shift
    // or stand in for the new one.
    s.advanceTicks = 0;
    s.lastGoodOs.reset();
    s.outOfRangeLogged = false;
}

void Clock::UseFixed(DateTime moment) {
    SetSource([moment] { return moment; });
}

void Clock::Advance(double seconds) {
    // Adding to tick 0 turns the length into ticks, saturated at kMaxTicks: 1.5 s gives
    // 15,000,000. The sign is put back afterwards, because a DateTime cannot go below 0.
    int64_t delta = DateTime().AddSeconds(seconds < 0 ? -seconds : seconds).Ticks();
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    // Held within the whole calendar's span so that repeated pushes never
    // overflow; Now() saturates at the ends anyway.
    int64_t next = s.advanceTicks + (seconds < 0 ? -delta : delta);
    s.advanceTicks = next > DateTime::kMaxTicks ? DateTime::kMaxTicks
                                                : (next < -DateTime::kMaxTicks ? -DateTime::kMaxTicks : next);
}

void Clock::SetTo(DateTime moment) {
    // Now() locks the same non-recursive mutex, so it must be called before the lock is taken
    // here. Its result already holds the current offset, so the difference is added to it: at
    // offset 10 s, a moment 5 s earlier leaves 5 s.
    const int64_t delta = moment.Ticks() - Now().Ticks();
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    const int64_t next = s.advanceTicks + delta;
    s.advanceTicks = next > DateTime::kMaxTicks ? DateTime::kMaxTicks
                                                : (next < -DateTime::kMaxTicks ? -DateTime::kMaxTicks : next);
}

int64_t Clock::AdvanceTicks() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    return s.advanceTicks;
}

void Clock::Reset() { SetSource(nullptr); }

bool Clock::IsOsClock() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    // Looks at the source alone: an OS clock moved by Advance or SetTo still counts.
    return !s.source;
}

}  // namespace engine
