/*
 * Turns device clock readings into time that doesn't run backwards, by holding them at a
 * high-water mark in UTC ticks. Each reading goes through Observe, which loads the stored mark on
 * first use, then either raises it to the reading or moves it on by elapsed real time. There is no
 * lock, so one object must not be used from several threads at once.
 */
#include "engine/platform/MonotonicClock.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

namespace engine {

// Local 14:00 at an offset of 120 minutes gives the ticks of 12:00 UTC.
int64_t UtcTicksOf(const DateTime& local) {
    return local.Ticks() - static_cast<int64_t>(local.UtcOffsetMinutes()) * DateTime::kTicksPerMinute;
}

MonotonicClock::MonotonicClock(std::string owner, Load load, Store store, RealTime realTime)
    : owner_(std::move(owner)), load_(std::move(load)), store_(std::move(store)), realTime_(std::move(realTime)) {}

void MonotonicClock::LoadMark() {
    // Set before loading, so a missing or unreadable mark isn't loaded again on every reading.
    loaded_ = true;
    const std::optional<std::string> loaded = load_ ? load_() : std::nullopt;
    if (!loaded) return;
    const std::string& text = *loaded;
    DateTime stored;
    if (DateTime::TryParseRoundTrip(text, stored)) {
        // Both are set, so a freshly loaded mark isn't written straight back.
        markUtc_ = persistedUtc_ = UtcTicksOf(stored);
    } else {
        Log::Write(owner_ + ": the stored latest clock reading \"" + text +
                   "\" is not a date-time; it is replaced by now");
    }
}

DateTime MonotonicClock::Now() { return Observe(Clock::TryNow()); }

DateTime MonotonicClock::Observe(const std::optional<DateTime>& deviceReading) {
    return Observe(deviceReading, realTime_ ? realTime_() : std::nullopt);
}

DateTime MonotonicClock::Observe(const std::optional<DateTime>& deviceReading, std::optional<double> realSeconds) {
    if (!loaded_) LoadMark();
    // Real time since the last reading of this run, counted only while the
    // device clock reads behind the mark.
    int64_t realTicks = 0;
    if (realSeconds && lastRealSeconds_ && *realSeconds > *lastRealSeconds_)
        realTicks = DateTime().AddSeconds(*realSeconds - *lastRealSeconds_).Ticks();
    // Updated on every reading that has real time, even when realTicks goes unused; otherwise time
    // already covered by the device clock would be added later.
    if (realSeconds) lastRealSeconds_ = realSeconds;
    if (!deviceReading) {
        if (!unreadableLogged_)
            Log::Write(owner_ + ": the device clock cannot be read or is out of range; it reads as the latest good "
                                "reading");
        unreadableLogged_ = true;
        // Without a mark there is nothing to hold to, and this reading doesn't create one.
        if (!markUtc_) return Clock::Now();
        *markUtc_ += realTicks;
        return DateTime::LocalFromUtcTicks(*markUtc_);
    }
    unreadableLogged_ = false;
    const int64_t nowUtc = UtcTicksOf(*deviceReading);
    // An equal reading counts as not behind, so a clock that stands still gets no real time added.
    if (!markUtc_ || nowUtc >= *markUtc_) {
        behindLogged_ = false;
        markUtc_ = nowUtc;
        if (!persistedUtc_ || *markUtc_ - *persistedUtc_ >= kPersistEveryTicks) Persist();
        return *deviceReading;
    }
    // A lag under a second is held at the mark but not logged, and one setback logs once.
    if (!behindLogged_ && *markUtc_ - nowUtc >= DateTime::kTicksPerSecond)
        Log::Write(owner_ + ": the device clock is " + std::to_string((*markUtc_ - nowUtc) / DateTime::kTicksPerSecond) +
                   " s behind the latest reading; game time goes on from that reading, at the pace of real time");
    if (*markUtc_ - nowUtc >= DateTime::kTicksPerSecond) behindLogged_ = true;
    *markUtc_ += realTicks;
    // With the mark at 12:00:00, the device at 11:00:00 and 10 s of real time, the mark is now
    // 12:00:10.
    if (!persistedUtc_ || *markUtc_ - *persistedUtc_ >= kPersistEveryTicks) Persist();
    return DateTime::LocalFromUtcTicks(*markUtc_);
}

void MonotonicClock::Persist() {
    if (!markUtc_) return;
    if (store_) store_(DateTime::LocalFromUtcTicks(*markUtc_).ToRoundTrip());
    // Recorded even without a store function, so the one-minute spacing still holds.
    persistedUtc_ = markUtc_;
}

// Nothing is written here; call Persist first to keep progress since the last write.
void MonotonicClock::Forget() {
    loaded_ = false;
    markUtc_.reset();
    persistedUtc_.reset();
    lastRealSeconds_.reset();
    behindLogged_ = unreadableLogged_ = false;
}

std::optional<int64_t> MonotonicClock::MarkUtcTicks() const { return markUtc_; }

}  // namespace engine
