#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// A line (or lines, split at '\n') of text drawn inside its object's rectangle.
class Text : public Component {
    ENGINE_COMPONENT(Text)
public:
    std::string text;
    float fontSize = 36.0f;  // canvas pixels
    Color color = Color::FromHex("#3A2A20");
    bool bold = false;
    TextAlign align = TextAlign::Center;
    bool outline = false;  // dark outline, for white text over pictures
    Color outlineColor = Color::FromHex("#3A2A20");
    bool raycastTarget = false;

    bool IsTapTarget() const override { return raycastTarget; }
    void SetText(const std::string& value) { text = value; }
};

}  // namespace engine
