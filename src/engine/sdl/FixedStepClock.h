#pragma once

namespace engine {

// Turns the real time between window frames into whole game steps of
// 1/60 s. Time is accumulated; each frame takes as many whole steps as
// have built up, but never more than kMaxSteps: after a long stall (a
// dragged window, a breakpoint) the game skips ahead instead of racing
// through hundreds of steps.
class FixedStepClock {
public:
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr int kMaxSteps = 4;

    // Adds `realSeconds` and returns how many steps to run now.
    int Advance(double realSeconds);
    // Share of a step left over, 0..1.
    double Remainder() const { return accumulated_ / kStep; }
    void Reset() { accumulated_ = 0.0; }

private:
    double accumulated_ = 0.0;
};

}  // namespace engine
