#pragma once
#include <cstdint>

#include "engine/platform/RandomGenerator.h"

namespace engine {

// The game's shared random numbers. Seeded with 0 at start (and by
// ResetPlatformServices), so a run is reproducible unless the app seeds it.
class Random {
public:
    static void Seed(uint64_t seed) { Generator().Seed(seed); }
    static int Range(int minInclusive, int maxExclusive) {
        return Generator().Range(minInclusive, maxExclusive);
    }
    static float Range(float minInclusive, float maxInclusive) {
        return Generator().Range(minInclusive, maxInclusive);
    }
    static float Value() { return Generator().Value(); }

    static RandomGenerator& Generator();
};

}  // namespace engine
