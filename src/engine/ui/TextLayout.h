#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class TextMeasurer;

// How a text is to be fitted into its rectangle.
struct TextFitRules {
    float fontSize = 36.0f;
    float minFontSize = 18.0f;  // shrinking stops here
    bool shrinkToFit = true;
    bool wrap = true;  // break lines at spaces to stay inside the width
    bool bold = false;
    bool outline = false;
};

// Lines of a text as they are drawn, in the text's own (local) units.
struct TextLayout {
    float fontSize = 0.0f;
    float lineSkip = 0.0f;
    std::vector<std::string> lines;
    std::vector<float> widths;
    Vec2 size;         // of the block of lines
    bool fits = true;  // inside the rectangle
};

// Lays `text` out in a rectangle of `box` (a side of 0 or less has no limit):
// lines split at '\n', and with `wrap`, greedily at spaces so that no line is
// wider than the box (a single word wider than the box stays whole). With
// `shrinkToFit`, the largest font size from fontSize down to minFontSize at
// which the block fits is taken (whole pixels below fontSize); when none
// does, minFontSize, and `fits` is false. When that breaks lines but the
// text also fits unbroken at 85 % of that size or more, it stays unbroken
// (a button's label reads better a little smaller on one line).
TextLayout LayOutText(const std::string& text, Vec2 box, const TextFitRules& rules, TextMeasurer& measurer);

}  // namespace engine
