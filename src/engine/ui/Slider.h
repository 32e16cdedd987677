#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Image;

// A horizontal value bar. The fill image (a horizontal fill) shows the
// normalised value; dragging across the slider sets the value.
class Slider : public Component {
    ENGINE_COMPONENT(Slider)
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool interactable = true;
    Ref<Image> fillImage;
    std::function<void(float)> onValueChanged;  // not copied meaningfully: rebind after copies

    float Value() const { return value_; }
    void SetValue(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }

    bool IsTapTarget() const override { return true; }
    bool HandlesDrags() const override { return interactable; }
    void OnDragBegin(Vec2 world) override { SetFromPoint(world); }
    void OnDrag(Vec2 world, Vec2) override { SetFromPoint(world); }
    void OnCreated() override { Refresh(); }

private:
    void SetFromPoint(Vec2 world);
    void Refresh();
    float value_ = 0.0f;
};

}  // namespace engine
