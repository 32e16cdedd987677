#pragma once
#include <cstdint>

namespace engine {

// The frame clock. Game logic reads time only from here, never from the OS.
struct Time {
    static constexpr float fixedDeltaTime = 0.02f;

    float deltaTime = 0.0f;          // scaled by timeScale; 0 while play is stopped
    float unscaledDeltaTime = 0.0f;  // real time of the frame
    float timeScale = 1.0f;
    double time = 0.0;          // scaled seconds since start
    double unscaledTime = 0.0;  // real seconds since start
    double fixedTime = 0.0;     // scaled time of the last fixed step
    uint64_t frameCount = 0;
};

}  // namespace engine
