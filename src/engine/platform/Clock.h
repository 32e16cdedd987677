#pragma once
#include <functional>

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

    // Reads the time from `source` from now on (an empty function means the OS).
    static void SetSource(std::function<DateTime()> source);
    // Stands still at `moment` until advanced.
    static void UseFixed(DateTime moment);
    // Moves the clock forward (or back, for a negative value) whatever its source.
    static void Advance(double seconds);
    // Back to the OS clock with no advance.
    static void Reset();
    static bool IsOsClock();

    // The OS local time, ignoring any replacement.
    static DateTime OsNow();
};

}  // namespace engine
