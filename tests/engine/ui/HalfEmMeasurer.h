#pragma once
#include <string_view>

#include "engine/ui/TextMeasure.h"

namespace uitest {

// Every letter and space is half the font size wide; lines are the font size
// apart: layouts whose sizes can be worked out by hand.
class HalfEmMeasurer : public engine::TextMeasurer {
public:
    float Width(std::string_view line, float fontSize, bool) override {
        return static_cast<float>(line.size()) * fontSize / 2.0f;
    }
    float LineSkip(float fontSize, bool) override { return fontSize; }
};

}  // namespace uitest
