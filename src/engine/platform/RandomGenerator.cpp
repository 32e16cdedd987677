#include "engine/platform/RandomGenerator.h"

namespace engine {
namespace {
// Stream selector of the reference PCG32 example; any odd increment works.
constexpr uint64_t kStream = 54u;
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
}  // namespace

void RandomGenerator::Seed(uint64_t seed) {
    state_ = 0;
    increment_ = (kStream << 1u) | 1u;
    NextU32();
    state_ += seed;
    NextU32();
}

void RandomGenerator::SetState(State s) {
    state_ = s.state;
    increment_ = s.increment | 1u;  // the increment must stay odd
}

uint32_t RandomGenerator::NextU32() {
    uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The span of two ints always fits in 32 unsigned bits.
    auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely (no modulo bias).
    uint32_t threshold = static_cast<uint32_t>(-span) % span;
    uint32_t r;
    do {
        r = NextU32();
    } while (r < threshold);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + r % span);
}

float RandomGenerator::Value() {
    // 24 random bits fill a float's mantissa exactly; dividing by 2^24 - 1
    // reaches both 0 and 1.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    float v = Value();
    float r = minInclusive + (maxInclusive - minInclusive) * v;
    // Rounding may step just past an end; keep the result inside.
    float lo = minInclusive < maxInclusive ? minInclusive : maxInclusive;
    float hi = minInclusive < maxInclusive ? maxInclusive : minInclusive;
    return r < lo ? lo : (r > hi ? hi : r);
}

}  // namespace engine
