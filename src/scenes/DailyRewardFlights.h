#pragma once
#include <string>

#include "feedback/RewardFlights.h"

namespace engine {
class SceneObject;
}  // namespace engine

// The daily panels' rewards flying to the screen's counters. The panels are
// built before the counters, so the flights are looked up ("RewardFlights",
// a child of the canvas) when a reward is given.
namespace dailyflights {

RewardFlights* FlightsOf(engine::SceneObject* canvas);

// Flies `amount` of `kind` from `from` to its counter, ticking it up as the
// icons land. With a `sprite`, icons of that sprite fly to the counter of
// `kind` without ticking it (candies, cupcakes: no number of their own).
// Returns how long the icons take to land (0: none fly).
float Fly(engine::SceneObject* canvas, RewardKind kind, int amount, const std::string& sprite, engine::SceneObject* from);

}  // namespace dailyflights
