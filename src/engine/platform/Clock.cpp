#include "engine/platform/Clock.h"

#include <chrono>
#include <mutex>

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    std::function<DateTime()> source;
    int64_t advanceTicks = 0;
};

ClockState& State() {
    static ClockState state;
    return state;
}

// 0001-01-01 .. 1970-01-01 in ticks.
constexpr int64_t kEpochTicks = 719162LL * DateTime::kTicksPerDay;

}  // namespace

DateTime Clock::OsNow() {
    using namespace std::chrono;
    auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch());
    int64_t utcTicks = kEpochTicks + sinceEpoch.count() * 10;
    return DateTime::LocalFromUtcTicks(utcTicks);
}

DateTime Clock::Now() {
    std::function<DateTime()> source;
    int64_t advance;
    {
        ClockState& s = State();
        std::lock_guard lock(s.mutex);
        source = s.source;
        advance = s.advanceTicks;
    }
    // The source runs outside the lock so that it may itself read the clock.
    DateTime base = source ? source() : OsNow();
    return base.AddTicks(advance);
}

void Clock::SetSource(std::function<DateTime()> source) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.source = std::move(source);
    s.advanceTicks = 0;
}

void Clock::UseFixed(DateTime moment) {
    SetSource([moment] { return moment; });
}

void Clock::Advance(double seconds) {
    int64_t delta = DateTime().AddSeconds(seconds < 0 ? -seconds : seconds).Ticks();
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    // Held within the whole calendar's span so that repeated pushes never
    // overflow; Now() saturates at the ends anyway.
    int64_t next = s.advanceTicks + (seconds < 0 ? -delta : delta);
    s.advanceTicks = next > DateTime::kMaxTicks ? DateTime::kMaxTicks
                                                : (next < -DateTime::kMaxTicks ? -DateTime::kMaxTicks : next);
}

void Clock::Reset() { SetSource(nullptr); }

bool Clock::IsOsClock() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    return !s.source;
}

}  // namespace engine
