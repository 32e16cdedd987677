#include "boosters/CupCakeRules.h"

#include <algorithm>
#include <cstdint>

using engine::DateTime;

namespace CupCakeRules {

BatchState ReadBatch(const DateTime& start, const DateTime& now) {
    BatchState state;
    const int64_t elapsed = now.Ticks() - start.Ticks();
    const int64_t wholeWait = kBakeHours * DateTime::kTicksPerHour;
    if (elapsed < 0) {
        state.startInFuture = true;
        state.remainHours = kBakeHours;
        state.remainMinutes = 0;
        return state;
    }
    if (elapsed >= wholeWait) {
        state.ready = true;
        return state;
    }
    // The time left counts up to the next whole minute, so the last seconds
    // read "0h:1m" and the first read "4h:0m"; the minutes never reach 60.
    const int64_t left = wholeWait - elapsed;
    const int64_t leftMinutes = (left + DateTime::kTicksPerMinute - 1) / DateTime::kTicksPerMinute;
    state.remainHours = static_cast<int>(leftMinutes / 60);
    state.remainMinutes = static_cast<int>(leftMinutes % 60);
    return state;
}

std::string TimerText(int hours, int minutes) {
    return std::to_string(hours) + "h:" + std::to_string(minutes) + "m";
}

int StockAfterClaim(int stock, int batch) {
    if (stock >= kStockCap) return stock;
    return std::min(stock + std::max(batch, 0), kStockCap);
}

int BatchSize(int stored) {
    const int clamped = std::clamp(stored, kFirstBatch, kLargestBatch);
    return (clamped + kBatchStep / 2) / kBatchStep * kBatchStep;
}

}  // namespace CupCakeRules
