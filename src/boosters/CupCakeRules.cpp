#include "boosters/CupCakeRules.h"

#include <algorithm>
#include <cstdint>

using engine::DateTime;

namespace CupCakeRules {

BatchState ReadBatch(const DateTime& start, const DateTime& now) {
    BatchState state;
    const int64_t elapsed = now.Ticks() - start.Ticks();
    if (elapsed < 0) {
        state.startInFuture = true;
        state.remainHours = kBakeHours - 1;
        state.remainMinutes = 60;
        return state;
    }
    const int64_t days = elapsed / DateTime::kTicksPerDay;
    const int hours = static_cast<int>((elapsed % DateTime::kTicksPerDay) / DateTime::kTicksPerHour);
    const int minutes = static_cast<int>((elapsed % DateTime::kTicksPerHour) / DateTime::kTicksPerMinute);
    const int remainHours = kBakeHours - 1 - hours;
    if (days >= 1 || remainHours < 0) {
        state.ready = true;
        return state;
    }
    state.remainHours = remainHours;
    state.remainMinutes = 60 - minutes;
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
