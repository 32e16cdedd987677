/*
 * Keeps a value within its limits and shows it in the fill image. A drag goes to SetFromPoint,
 * which turns the pointer's place into a fraction, and on to SetValue, which stores and redraws
 * before it calls the listener.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace engine {

void Slider::SetValue(float v) {
    // The limits may be given in reverse, but clamp needs them in order. From 10 to 0, a fraction
    // of 0.25 gives 7.5.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    const bool changed = v != value_;
    value_ = v;
    Refresh();
    if (changed && onValueChanged) onValueChanged(value_);
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero.
    if (maxValue == minValue) return 0.0f;
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::Refresh() {
    if (Image* fill = fillImage.Get()) {
        fill->fillMethod = FillMethod::Horizontal;
        fill->fillAmount = NormalizedValue();
    }
}

void Slider::SetFromPoint(Vec2 world) {
    if (!interactable || Owner() == nullptr) return;
    Vec2 bl, sz;
    Owner()->WorldRect(bl, sz);
    if (sz.x <= 0) return;
    SetNormalizedValue(std::clamp((world.x - bl.x) / sz.x, 0.0f, 1.0f));
}

}  // namespace engine
