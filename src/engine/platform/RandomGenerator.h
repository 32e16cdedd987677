#pragma once
#include <cstdint>

namespace engine {

// A seedable random number generator (PCG32) whose output is the same on every
// compiler and platform: the mapping to ranges is our own, so a seed replays
// the same game anywhere. Tools make their own; the game uses `Random`.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);

    // Next raw 32 bits.
    uint32_t NextU32();
    // Uniform in [minInclusive, maxExclusive); min when max <= min.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive] (either order of the ends).
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    float Value();

    // The whole state, so a run can be saved and resumed.
    struct State {
        uint64_t state = 0;
        uint64_t increment = 0;
        bool operator==(const State&) const = default;
    };
    State GetState() const { return {state_, increment_}; }
    void SetState(State s);

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 1;
};

}  // namespace engine
