/*
 * Starts reward flights on a canvas and tells the caller how long to wait for the landing, 0 if
 * nothing flew.
 */
#include "scenes/DailyRewardFlights.h"

#include "engine/core/SceneObject.h"
#include "feedback/PoolManager.h"

namespace dailyflights {

// Gives null for a null canvas, a missing object or a missing component, so callers need one
// check.
RewardFlights* FlightsOf(engine::SceneObject* canvas) {
    engine::SceneObject* object = canvas ? canvas->Find("RewardFlights") : nullptr;
    return object ? object->GetComponent<RewardFlights>() : nullptr;
}

float Fly(engine::SceneObject* canvas, RewardKind kind, int amount, const std::string& sprite, engine::SceneObject* from) {
    RewardFlights* flights = FlightsOf(canvas);
    if (!flights || !from) return 0.0f;
    int flown = 0;
    if (sprite.empty()) {
        flown = flights->Fly(kind, from, amount);
    } else {
        // The picture goes to the counters of this kind that have a target; with none, `flown`
        // stays 0.
        for (const RewardFlights::Counter& counter : flights->counters)
            if (counter.kind == kind && counter.target) flown = flights->FlyTo(from, counter.target.Get(), sprite);
    }
    return flown > 0 && PoolManager::instance ? PoolManager::instance->LongestFlight() : 0.0f;
}

}  // namespace dailyflights
