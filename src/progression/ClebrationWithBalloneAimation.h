#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

// The map's balloon celebration (a map completed, a table opened): every
// balloon floats up 800 px from where the builder put it, each after a random
// delay of 0 to 1.1 s over a random 2.6 to 3.1 s, while the map's input
// blocker is on. The balloons go back to their places, hidden, once the
// longest has risen.
class ClebrationWithBalloneAimation : public engine::Component {
    ENGINE_COMPONENT(ClebrationWithBalloneAimation)
public:
    static constexpr float kRise = 800.0f;
    static constexpr float kLongestSeconds = 3.1f;

    std::vector<engine::Ref<engine::SceneObject>> balloons;
    // Shown while the balloons fly (the map's stopClickerPanel).
    engine::Ref<engine::SceneObject> inputBlocker;

    void OnCreated() override;
    // Starts the flight; returns how long the longest balloon takes, in seconds.
    float AnimateBalloons();
    bool IsFlying() const { return flying_; }

private:
    void Land();
    std::vector<engine::Vec2> startPositions_;
    bool flying_ = false;
};
