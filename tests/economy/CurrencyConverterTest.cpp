/*
 * Pins the rate of 20 coins a gem both ways: division drops the remainder, multiplication stops at
 * the int limits.
 */
#include "economy/CurrencyConverter.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// 39 coins give 1 gem and -39 give -1, where rounding down would give -2.
TEST(CurrencyConverter, CoinsToGemsRoundTowardZero) {
    const struct {
        int coins;
        int gems;
    } cases[] = {
        {0, 0}, {19, 0}, {20, 1}, {39, 1}, {40, 2}, {1000, 50}, {-19, 0}, {-20, -1}, {-39, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(CurrencyConverter::ConvertCoinToGem(c.coins), c.gems) << c.coins;
}

TEST(CurrencyConverter, GemsToCoinsAtTwentyEach) {
    // max / 20 is 107374182, giving 2147483640; one gem more no longer fits.
    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    const struct {
        int gems;
        int coins;
    } cases[] = {
        {0, 0}, {1, 20}, {5, 100}, {-2, -40},
        // a total that does not fit stops at the end of the range
        {max / 20, (max / 20) * 20}, {max / 20 + 1, max}, {max, max}, {min, min},
    };
    for (const auto& c : cases) EXPECT_EQ(CurrencyConverter::ConvertGemToCoin(c.gems), c.coins) << c.gems;
    EXPECT_EQ(CurrencyConverter::GemToCoinValue, 20);
}

}  // namespace
