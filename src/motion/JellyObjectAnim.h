#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

// A soft wobble: while enabled, every kStepSeconds the next of four scale
// tweens of kTweenSeconds starts on the object: y to kStretch, y back to 1,
// x to kStretch, x back to 1, and round again. Each tween moves one axis only,
// so the other keeps what its own tween gave it.
//
// Hooks: OnEnabled starts the loop; OnDisabled stops it and puts the object
// back at scale 1, so a hidden decoration never comes back squashed.
class JellyObjectAnim : public engine::Component {
    ENGINE_COMPONENT(JellyObjectAnim)
public:
    static constexpr float kStepSeconds = 0.2f;
    static constexpr float kTweenSeconds = 0.4f;
    static constexpr float kStretch = 1.05f;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Routine Wobble();
};
