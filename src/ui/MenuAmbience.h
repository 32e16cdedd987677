#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Small real-time motions that keep the title screens alive. They move their
// own object every frame from the real frame time, so they run on whatever
// the time scale is and stop with their object.

// A cloud drifting sideways across the sky: it moves `speed` canvas pixels a
// second to the right and, past `rightEdge` (local x), comes back in at
// `leftEdge`.
//
// Hooks: OnUpdate moves it.
class CloudDrift : public engine::Component {
    ENGINE_COMPONENT(CloudDrift)
public:
    float speed = 20.0f;
    float leftEdge = -1100.0f;
    float rightEdge = 1100.0f;

    void OnUpdate() override;
};

// A puff of steam rising from a hot dish: from where it was placed it rises
// `height` over `duration` seconds, swelling to `grow` times its size and
// fading from `alpha` to nothing, then starts again at the bottom. `phase`
// (0..1) is how far into its first rise it starts, so puffs side by side do
// not move in step.
//
// Hooks: OnFirstRun remembers the starting place; OnUpdate moves, swells and
// fades it (its Image).
class SteamPuff : public engine::Component {
    ENGINE_COMPONENT(SteamPuff)
public:
    float height = 90.0f;
    float duration = 2.4f;
    float grow = 1.6f;
    float alpha = 0.7f;
    float phase = 0.0f;

    void OnFirstRun() override;
    void OnUpdate() override;

    // How far through the current rise the puff is (0..1).
    float Progress() const { return progress_; }

private:
    void Place();

    engine::Vec2 start_;
    engine::Vec2 baseScale_{1.0f, 1.0f};
    float progress_ = 0.0f;
};
