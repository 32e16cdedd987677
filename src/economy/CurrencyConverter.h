#pragma once

#include <cstdint>
#include <limits>

// The coin-gem rate used when the upgrade screen lets gems stand in for
// missing coins.
class CurrencyConverter {
public:
    CurrencyConverter() = delete;

    // Coins worth one gem.
    static constexpr int32_t GemToCoinValue = 20;

    // Stops at the ends of the int range instead of wrapping.
    static constexpr int32_t ConvertGemToCoin(int32_t gemValue) {
        const int64_t coins = static_cast<int64_t>(gemValue) * GemToCoinValue;
        if (coins > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
        if (coins < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(coins);
    }
    // Integer division, rounding toward zero: 19 coins are 0 gems, 39 are 1.
    static constexpr int32_t ConvertCoinToGem(int32_t coinValue) { return coinValue / GemToCoinValue; }
};
