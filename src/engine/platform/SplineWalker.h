#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/platform/BezierSpline.h"

namespace engine {

// Moves its object along `spline` from t = 0 to t = 1 over `travelTime`
// seconds, then stops and calls `onCompleted` once. Flying reward icons use
// it: set the curve's ends, then Walk().
//
// Hooks: OnUpdate moves the object (world position) while walking, using the
// frame's scaled time, or real time with `useRealtime`. A walker that is
// disabled pauses and goes on where it was when enabled again. A copy made
// with Instantiate carries the curve, the progress and the callback.
class SplineWalker : public Component {
    ENGINE_COMPONENT(SplineWalker)
public:
    BezierSpline spline;
    float travelTime = 1.0f;
    bool useRealtime = false;
    // Runs once when the end is reached (not on Stop). It may start another
    // walk or destroy the object.
    std::function<void()> onCompleted;

    // Starts from t = 0 (again, if walking) and puts the object at the start.
    // A travel time of 0 or less reaches the end on the next frame.
    void Walk();
    void Walk(float seconds) {
        travelTime = seconds;
        Walk();
    }
    // Stops where it is; the callback does not run.
    void Stop() { walking_ = false; }
    bool IsWalking() const { return walking_; }
    // 0 at the start, 1 at the end.
    float Progress() const;

    void OnUpdate() override;

private:
    bool walking_ = false;
    double elapsed_ = 0.0;
};

}  // namespace engine
