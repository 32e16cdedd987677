#include "engine/sdl/FixedStepClock.h"

namespace engine {

int FixedStepClock::Advance(double realSeconds) {
    if (realSeconds > 0) accumulated_ += realSeconds;
    int steps = 0;
    // A hair of slack so that 1/60 s measured as 0.0166666 still counts.
    while (accumulated_ + 1e-7 >= kStep && steps < kMaxSteps) {
        accumulated_ -= kStep;
        ++steps;
    }
    if (accumulated_ + 1e-7 >= kStep) accumulated_ = 0.0;  // drop what could not be caught up
    if (accumulated_ < 0) accumulated_ = 0.0;
    return steps;
}

}  // namespace engine
