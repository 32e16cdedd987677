#pragma once

#include <vector>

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
// The hole takes in the target's own shown labels (a building's name under
// it), so they are lit and readable. The ring is sized so its rounded line
// goes round the whole hole; the four shade pieces stop at the ring's
// rectangle, and `holeEdge`, a shade-coloured picture cut along the ring's
// line, covers that rectangle, so the lit area ends under the ring's line
// and no light corner shows outside it. The hand points up at the hole from below (from the
// right when there is no room below); the speech
// bubble takes the first place round the hole that covers neither the
// hole, the hand, nor any shown object of `keepClear`.
//
// Hooks:
//  OnUpdate  while shown, the hole, ring, hand and text follow the target;
//            a target that is gone or hidden hides the highlight.
class MapTutorialHand : public engine::Component {
    ENGINE_COMPONENT(MapTutorialHand)
public:
    // Room left round the target inside the hole.
    static constexpr float kHoleMargin = 8.0f;
    static constexpr float kRingSeconds = 0.5f;

    // A world rectangle, bottom-left corner and top-right corner.
    struct Box {
        engine::Vec2 low, high;
        float Width() const { return high.x - low.x; }
        float Height() const { return high.y - low.y; }
        // Area shared with `other`; 0 when they only touch.
        float Overlap(const Box& other) const;
    };

    engine::Ref<engine::SceneObject> shadeTop, shadeBottom, shadeLeft, shadeRight;
    engine::Ref<engine::SceneObject> holeEdge;
    engine::Ref<engine::Image> ring;
    engine::Ref<engine::SceneObject> hand;
    engine::Ref<engine::SceneObject> speech;
    engine::Ref<engine::Text> speechText;
    // What the speech bubble must not cover while it is shown (the piggy
    // bank, a level's details).
    std::vector<engine::Ref<engine::SceneObject>> keepClear;

    // Frames `target` (shows this object) with `phrase` beside it.
    void Point(engine::SceneObject* target, const std::string& phrase);
    void Hide();
    engine::SceneObject* Target() const { return target_.Get(); }
    // What must be lit: the target and its shown labels, with the margin.
    Box Hole() const;

    void OnUpdate() override;

    static Box BoxOf(const engine::SceneObject& object);

private:
    void Follow();
    void PlaceSpeech(const Box& ringBox, const Box& handBox);
    engine::Ref<engine::SceneObject> target_;
};
