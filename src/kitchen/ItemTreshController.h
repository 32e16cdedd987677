#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// The bin. Anything thrown away flies into it as a copy; the caller disposes
// of the original. With the never-throw side target armed, the first throw
// raises trashItem once.
//
// OnCreated claims `instance`; OnDestroyed gives it up.
class ItemTreshController : public engine::Component {
    ENGINE_COMPONENT(ItemTreshController)
public:
    static constexpr float kFlightSeconds = 0.3f;

    static inline ItemTreshController* instance = nullptr;
    engine::Ref<engine::SceneObject> disBin;

    void OnCreated() override;
    void OnDestroyed() override;

    // Plays the throw sound and flies a copy of `item` into the bin.
    void ThrowItemToDisbin(engine::SceneObject* item);
};
