#pragma once
#include <string>

#include "engine/platform/MonotonicClock.h"

// Game time for the daily features: the device clock held at its
// high-water mark (engine::MonotonicClock), the mark kept as a progress
// value under `markKey`, next to the daily state it guards, so a clock set
// back while the app is closed is noticed too. While the device clock reads
// behind the mark, game time goes on at the pace of the frame loop's real
// time; a clock set back never brings a new day early, and a stored moment
// is never taken from a reading behind the mark.
engine::MonotonicClock MakeDailyClock(const std::string& owner, const std::string& markKey);
