#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// A viewport (its own object's rectangle) over a larger `content` child.
// normalizedPosition (0..1 per axis) says which part shows: x 0 = left edge,
// y 1 = top edge. Dragging moves the content; after release it glides on and
// slows down by `decelerationRate` per second (real time). The mouse wheel
// scrolls it too. Drawing of the content is clipped to the viewport.
class ScrollView : public Component {
    ENGINE_COMPONENT(ScrollView)
public:
    Ref<SceneObject> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    bool clipContent = true;
    // How far one notch of the mouse wheel moves the content, canvas pixels.
    float wheelStep = 120.0f;

    Vec2 NormalizedPosition() const { return normalized_; }
    void SetNormalizedPosition(Vec2 n);
    Vec2 Velocity() const { return velocity_; }

    bool IsTapTarget() const override { return true; }
    bool ClipsChildren() const override { return clipContent; }
    bool HandlesDrags() const override { return true; }
    void OnDragBegin(Vec2 world) override;
    void OnDrag(Vec2 world, Vec2 delta) override;
    void OnDragEnd(Vec2 world) override;
    // The wheel moves the content by wheelStep per notch: vertically when the
    // view scrolls vertically (y > 0 shows what is above), else sideways.
    bool OnScroll(Vec2 notches) override;
    void OnUpdate() override;
    void OnCreated() override { Apply(); }

private:
    Vec2 Range() const;
    void Apply();
    Vec2 normalized_{0.0f, 1.0f};
    Vec2 velocity_;
    Vec2 lastDragDelta_;
    bool dragging_ = false;
};

}  // namespace engine
