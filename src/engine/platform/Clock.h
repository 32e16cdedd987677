#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/platform/DateTime.h"

namespace engine {

// The device clock of local date and time, for daily features and lives.
// Reads the OS by default; tests and headless runs replace or push it.
// Game logic that belongs to play uses frame time instead (engine::Time).
class Clock {
public:
    // The source's time plus everything passed to Advance since the source
    // was set.
    static DateTime Now();
    // As Now(), but empty when the device clock reads outside the range the
    // game's time points hold (see FromUnixTime); Now() then gives the last
    // good reading of this run instead, with one log line.
    static std::optional<DateTime> TryNow();

    // Reads the time from `source` from now on (an empty function means the OS).
    static void SetSource(std::function<DateTime()> source);
    // Stands still at `moment` until advanced.
    static void UseFixed(DateTime moment);
    // Moves the clock forward (or back, for a negative value) whatever its source.
    static void Advance(double seconds);
    // Moves the clock so that Now() reads `moment` at once; it runs on from
    // there with its source.
    static void SetTo(DateTime moment);
    // Everything passed to Advance and SetTo since the source was set, in
    // ticks (100 ns).
    static int64_t AdvanceTicks();
    // Back to the OS clock with no advance.
    static void Reset();
    static bool IsOsClock();

    // The OS local time, ignoring any replacement; empty when it is out of
    // range.
    static std::optional<DateTime> OsNow();

    // The local time of a UTC instant given as seconds and nanoseconds since
    // 1970-01-01. Empty outside the span of nanosecond time points
    // (1677-09-21 to 2262-04-11), which the system's own clock types cannot
    // hold either: a clock set past 2262 would otherwise wrap round to 1816.
    static std::optional<DateTime> FromUnixTime(int64_t seconds, int64_t nanoseconds);
};

}  // namespace engine
