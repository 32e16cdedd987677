/*
 * Pins down the random numbers from the raw 32-bit output up to the int and float ranges built on
 * it. RandomGenerator holds its own state, while Random offers the same sequence through one
 * global generator that Seed restarts. Many checks depend on the order of draws, so an added or
 * removed draw shifts every number after it.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "PlatformTestSupport.h"

using engine::Random;
using engine::RandomGenerator;

class RandomTest : public platform_test::PlatformTest {};

// Published output of the reference PCG32 for seed 42 on stream 54: if these
// hold, a seed replays the same numbers on every platform.
TEST_F(RandomTest, RawOutputMatchesTheReferenceGenerator) {
    RandomGenerator rng(42);
    const std::array<uint32_t, 6> expected{0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                           0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (uint32_t value : expected) EXPECT_EQ(rng.NextU32(), value);
}

TEST_F(RandomTest, RangesAreMappedFromTheRawOutputWithoutLibraryDistributions) {
    RandomGenerator rng(42);
    // 0xa15c02b7 % 10, 0x7b47f409 % 10, 0xba1d3330 % 10
    EXPECT_EQ(rng.Range(0, 10), 3);
    EXPECT_EQ(rng.Range(0, 10), 7);
    // The third output ends in 4 in decimal, so 100 + 4 = 104.
    EXPECT_EQ(rng.Range(100, 110), 104);
    RandomGenerator again(42);
    // Dropping the low 8 bits leaves 24, which a float holds exactly. The divisor is the largest
    // 24-bit number, so 1.0 itself can come out.
    EXPECT_FLOAT_EQ(again.Value(), static_cast<float>(0xa15c02b7u >> 8) / 16777215.0f);
}

TEST_F(RandomTest, SameSeedSameSequenceForTheGlobalAndForInstances) {
    Random::Seed(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    Random::Seed(7);
    RandomGenerator tool(7);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Random::Range(0, 1000), first[i]);
        // Draws from the global and the instance alternate; both still match, so neither advances
        // the other.
        EXPECT_EQ(tool.Range(0, 1000), first[i]);
    }
    RandomGenerator other(8);
    int same = 0;
    for (int i = 0; i < 20; ++i) same += other.Range(0, 1000) == first[i];
    // Different seeds may agree by chance, about once in 1000 draws, so a few matches are allowed.
    EXPECT_LT(same, 5);
}

TEST_F(RandomTest, IntRangeEdgeCases) {
    RandomGenerator rng(1);
    struct Case {
        int min, max;
    };
    // An empty or reversed int range returns min.
    for (Case c : {Case{5, 5}, Case{5, 4}, Case{INT_MAX, INT_MIN}}) EXPECT_EQ(rng.Range(c.min, c.max), c.min);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(rng.Range(3, 4), 3);
        // This range is 2^32 - 1 wide, more than an int can hold, so the width cannot be computed
        // in int. The upper end stays excluded.
        int wide = rng.Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
        int negative = rng.Range(-10, -5);
        EXPECT_GE(negative, -10);
        EXPECT_LT(negative, -5);
    }
}

TEST_F(RandomTest, IntRangeIsEvenlySpread) {
    RandomGenerator rng(123);
    std::array<int, 6> counts{};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[static_cast<size_t>(rng.Range(0, 6))];
    // Each of the six values is expected 10000 times, give or take 500. The fixed seed makes the
    // result repeatable.
    for (int c : counts) EXPECT_NEAR(c, draws / 6, draws / 6 / 20);  // within 5%
}

TEST_F(RandomTest, FloatRangeStaysInsideBothEnds) {
    RandomGenerator rng(9);
    double sum = 0.0;
    for (int i = 0; i < 10000; ++i) {
        float v = rng.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        float delay = rng.Range(2.6f, 3.1f);
        ASSERT_GE(delay, 2.6f);
        ASSERT_LE(delay, 3.1f);
        // Unlike the int version, a reversed float range still gives values between the two ends.
        float reversed = rng.Range(1.0f, -1.0f);
        ASSERT_GE(reversed, -1.0f);
        ASSERT_LE(reversed, 1.0f);
    }
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
    EXPECT_EQ(rng.Range(4.0f, 4.0f), 4.0f);
}

TEST_F(RandomTest, StateCanBeSavedAndResumed) {
    RandomGenerator rng(55);
    // One draw first, so that the saved state differs from the one a fresh seed gives.
    rng.NextU32();
    RandomGenerator::State saved = rng.GetState();
    int next = rng.Range(0, 1 << 30);
    RandomGenerator resumed;
    resumed.SetState(saved);
    EXPECT_EQ(resumed.Range(0, 1 << 30), next);
}
