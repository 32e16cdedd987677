#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

// The guidance's highlight: the screen darkened everywhere but an oval hole
// over the one thing to tap. Four dark panels surround the hole and catch
// every tap that lands on them, so a tap does something only through the
// hole; the hole's own picture rounds the panels' inner corners. Keys pass
// (Back still pauses the level).
//
// The scene builder makes the panels and the hole as children of the mask's
// object; Frame() moves them.
class GuidanceMask : public engine::Component {
    ENGINE_COMPONENT(GuidanceMask)
public:
    // Top, bottom, left, right of the hole.
    std::array<engine::Ref<engine::SceneObject>, 4> panels;
    engine::Ref<engine::SceneObject> hole;
    // The ring drawn round the hole, this much wider and higher than it.
    engine::Ref<engine::SceneObject> ring;
    float ringPadding = 28.0f;
    // How far past the screen's edges the panels reach.
    float overscan = 200.0f;

    // Puts the hole, `size` wide and high, with its middle at the world point `centre`.
    void Frame(engine::Vec2 centre, engine::Vec2 size);
    engine::Vec2 HoleCentre() const { return centre_; }
    engine::Vec2 HoleSize() const { return size_; }

private:
    engine::Vec2 centre_{0.0f, 0.0f};
    engine::Vec2 size_{0.0f, 0.0f};
};
