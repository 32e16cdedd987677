#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/DateTime.h"

namespace engine {

// Game time for a rule that counts on the device clock (lives, unlimited
// energy, daily features): the device clock held at the latest reading it
// has ever given, its high-water mark. Time counts as passed only beyond the
// mark, so a clock set back neither gives nor takes anything: game time
// stands still until the device clock passes the mark again, and setting the
// clock right gives just the real time that passed. Stored moments of the
// rule are never moved.
//
// With a source of real time (the frame loop's unscaled time) the mark also
// moves on by the real time that passes while the device clock reads behind
// it, so a clock left set back takes nothing either: game time goes on at
// the pace of real time, and when the clock is set right again the two meet.
// A device clock that stands still (a fixed clock in a test) is not behind,
// and game time stands still with it.
//
// The mark is an instant (a change of time zone is not a clock set back) and
// is kept by the rule next to its own stored moments, as round-trip
// date-time text, through the two functions handed in. It is written when it
// has moved on a minute since it was last written, and whenever the rule
// calls Persist (when it stores a moment, or the app loses focus).
//
// A device clock that cannot be read or reads beyond the range of time points
// (see Clock::FromUnixTime) reads as the mark, with one log line.
class MonotonicClock {
public:
    // Nothing: no mark stored yet.
    using Load = std::function<std::optional<std::string>()>;
    using Store = std::function<void(const std::string& text)>;

    // Seconds of real time from any start; nothing when unknown.
    using RealTime = std::function<std::optional<double>()>;

    // `owner` names the rule in log lines.
    MonotonicClock(std::string owner, Load load, Store store, RealTime realTime = nullptr);

    // Reads the device clock (Clock::TryNow) and returns game time.
    DateTime Now();
    // The same for a given device reading (empty: the clock could not be read).
    DateTime Observe(const std::optional<DateTime>& deviceReading);
    // The same with the real time of the reading given too.
    DateTime Observe(const std::optional<DateTime>& deviceReading, std::optional<double> realSeconds);

    // Writes the mark now (nothing when no reading was taken yet).
    void Persist();
    // Forgets the mark held in memory; the next reading loads it again.
    void Forget();

    // The mark as an instant in ticks since 0001-01-01 UTC.
    std::optional<int64_t> MarkUtcTicks() const;

    static constexpr int64_t kPersistEveryTicks = 60 * DateTime::kTicksPerSecond;

private:
    void LoadMark();

    std::string owner_;
    Load load_;
    Store store_;
    RealTime realTime_;
    std::optional<double> lastRealSeconds_;
    bool loaded_ = false;
    std::optional<int64_t> markUtc_;
    std::optional<int64_t> persistedUtc_;
    bool behindLogged_ = false;
    bool unreadableLogged_ = false;
};

// The instant of a local time in ticks since 0001-01-01 UTC.
int64_t UtcTicksOf(const DateTime& local);

}  // namespace engine
