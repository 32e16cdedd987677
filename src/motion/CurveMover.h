#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

// A flying icon (a life, a key): when enabled (with `callInEnable`) it takes
// its remembered scale again, shows fully opaque and follows a curve from
// `startPos` to `endPos` over `moveTime`. kSettleSeconds after it arrives it
// waits kPauseSeconds, grows to 1 (`isLifeObject`) or 2 over kGrowSeconds,
// waits kHoldSeconds, shrinks to kShrunkScale over kShrinkSeconds, then turns
// transparent, goes back to `startPos` and hides. Game time throughout.
//
// Hooks: OnCreated remembers the scale; OnEnabled starts the flight (the
// flight's routine stops with the object).
class CurveMover : public engine::Component {
    ENGINE_COMPONENT(CurveMover)
public:
    static constexpr float kSettleSeconds = 0.2f;
    static constexpr float kPauseSeconds = 0.2f;
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kHoldSeconds = 0.1f;
    static constexpr float kShrinkSeconds = 0.3f;
    static constexpr float kShrunkScale = 0.2f;

    engine::Ref<engine::SceneObject> startPos;
    engine::Ref<engine::SceneObject> endPos;
    float moveTime = 1.0f;
    bool callInEnable = true;
    bool isLifeObject = false;
    // How far the curve bows sideways, times the distance flown.
    float bend = 0.3f;

    void OnCreated() override;
    void OnEnabled() override;
    // Starts the flight now (also when callInEnable is off).
    void Fly();
    // The whole flight, from start to hidden.
    float TotalSeconds() const;

private:
    engine::Routine Flight();
    void SetAlpha(float alpha);
    engine::Vec2 rememberedScale_{1.0f, 1.0f};
};
