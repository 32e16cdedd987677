#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ease.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

// Makes a picture pulse for ever: `targetTransform` grows to its own scale +
// `scaleFactor` over `animationDuration`, shrinks back to its scale over the
// same time, and starts again.
//
// Hooks: OnFirstRun remembers the target's scale and starts the pulse when
// the object is enabled; OnEnabled starts it again after the object was
// hidden (OnDisabled stops it and puts the scale back, so a hidden button
// never comes back half-grown). With `realtime` the pulse goes on while the
// time scale is 0.
class ImageAnimation : public engine::Component {
    ENGINE_COMPONENT(ImageAnimation)
public:
    engine::Ref<engine::SceneObject> targetTransform;  // empty: the object itself
    float scaleFactor = 0.5f;
    float animationDuration = 0.5f;
    bool realtime = false;
    engine::Ease ease = engine::Ease::Linear;

    void OnFirstRun() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::SceneObject* Target() const;
    engine::Routine Pulse();

    bool started_ = false;
    engine::Vec2 baseScale_{1.0f, 1.0f};
};
