#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Draws a sprite over its object's rectangle, tinted by `color`.
// With a fill method, only `fillAmount` (0..1) of it is drawn: from the left
// (or right when fillOrigin is 1) for Horizontal, from the bottom (or top)
// for Vertical, and clockwise from the top for Radial360.
class Image : public Component {
    ENGINE_COMPONENT(Image)
public:
    std::string sprite;  // sprite name: the path under assets/sprites/ without ".svg"
    Color color = Color::White();
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool raycastTarget = false;  // catches taps
    bool preserveAspect = false;

    bool IsTapTarget() const override { return raycastTarget; }

    void SetSprite(const std::string& name) { sprite = name; }
    // Sizes the object's rectangle to the sprite's own size (its SVG viewBox).
    void SetNativeSize();
    void SetAlpha(float alpha) { color.a = alpha; }
};

}  // namespace engine
