#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// Keeps a scrolled list lined up: every frame the `content` moves up or down
// so that the object `canvas` (inside it) sits level with the scroll view's
// origin (this component's object).
class ScrolViewPos : public engine::Component {
    ENGINE_COMPONENT(ScrolViewPos)
public:
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::SceneObject> canvas;

    void OnUpdate() override;
};
