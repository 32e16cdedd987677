#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The map tutorial's highlight: a dim shade with a hole over the target
// (four pieces around it that swallow taps, so only the target answers), a
// ring round the hole whose fill runs from 0 to 1 at each step, the
// pointing hand and a line of text. The hole follows its target every
// frame, so a target in a popup that is still growing is framed where it
// ends up. The scene builder makes the pieces (BuildMapTutorialHand).
//
// Hooks:
//  OnUpdate  while shown, the hole, ring, hand and text follow the target;
//            a target that is gone or hidden hides the highlight.
class MapTutorialHand : public engine::Component {
    ENGINE_COMPONENT(MapTutorialHand)
public:
    // Room left round the target inside the hole.
    static constexpr float kHoleMargin = 24.0f;
    static constexpr float kRingSeconds = 0.5f;

    engine::Ref<engine::SceneObject> shadeTop, shadeBottom, shadeLeft, shadeRight;
    engine::Ref<engine::Image> ring;
    engine::Ref<engine::SceneObject> hand;
    engine::Ref<engine::SceneObject> speech;
    engine::Ref<engine::Text> speechText;

    // Frames `target` (shows this object) with `phrase` beside it.
    void Point(engine::SceneObject* target, const std::string& phrase);
    void Hide();
    engine::SceneObject* Target() const { return target_.Get(); }

    void OnUpdate() override;

private:
    void Follow();
    engine::Ref<engine::SceneObject> target_;
};
