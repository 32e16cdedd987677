/*
 * Walks an object along its curve frame by frame: Walk() resets the clock, OnUpdate() advances it
 * and Progress() turns it into the curve parameter.
 */
#include "engine/platform/SplineWalker.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

void SplineWalker::Walk() {
    walking_ = true;
    elapsed_ = 0.0;
    if (Owner()) Owner()->SetWorldPosition(spline.Point(0.0f));
}

float SplineWalker::Progress() const {
    // Avoids dividing by zero: 0 before the first frame of a walk, otherwise 1.
    if (travelTime <= 0.0f) return walking_ && elapsed_ <= 0.0 ? 0.0f : 1.0f;
    return static_cast<float>(std::clamp(elapsed_ / travelTime, 0.0, 1.0));
}

void SplineWalker::OnUpdate() {
    if (!walking_) return;
    const Time& time = Engine::Current().GetTime();
    elapsed_ += useRealtime ? time.unscaledDeltaTime : time.deltaTime;
    bool arrived = travelTime <= 0.0f || elapsed_ >= travelTime;
    Object().SetWorldPosition(spline.Point(arrived ? 1.0f : Progress()));
    if (!arrived) return;
    // Cleared before the callback, so a Walk() made inside it stays in force.
    walking_ = false;
    // Copied first: the callback may replace itself or destroy this walker.
    std::function<void()> done = onCompleted;
    if (done) done();
}

}  // namespace engine
