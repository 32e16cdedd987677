#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// Text drawn inside its object's rectangle: lines split at '\n' and, with
// `wrap`, at spaces to stay inside the rectangle's width; with `shrinkToFit`
// the font gets smaller (down to minFontSize) until the lines fit the
// rectangle. A rectangle side of 0 sets no limit on that side. The block of
// lines sits in the middle of the rectangle, each line aligned by `align`.
class Text : public Component {
    ENGINE_COMPONENT(Text)
public:
    std::string text;
    float fontSize = 36.0f;  // canvas pixels, the largest it is drawn at
    Color color = Color::FromHex("#3A2A20");
    bool bold = false;
    TextAlign align = TextAlign::Center;
    bool outline = false;  // dark outline, for white text over pictures
    Color outlineColor = Color::FromHex("#3A2A20");
    bool raycastTarget = false;
    bool shrinkToFit = true;
    bool wrap = true;
    float minFontSize = 0.0f;  // 0: half of fontSize

    bool IsTapTarget() const override { return raycastTarget; }
    void SetText(const std::string& value) { text = value; }

    // The lines as drawn, in the object's local units; worked out again only
    // when the text, its settings, its rectangle or the measurer change.
    const TextLayout& Layout() const;
    TextFitRules FitRules() const;

    // Where the lines are drawn, in world units (bottom-left and size), from
    // the object's world rectangle and scale.
    void DrawnWorldRect(Vec2& bottomLeft, Vec2& worldSize) const;

private:
    struct CacheKey {
        std::string text;
        Vec2 box;
        float fontSize = 0, minFontSize = 0;
        bool bold = false, outline = false, shrink = false, wrap = false;
        uint64_t measurer = 0;
        bool operator==(const CacheKey&) const = default;
    };
    mutable CacheKey cacheKey_;
    mutable TextLayout cached_;
    mutable bool cacheValid_ = false;
};

}  // namespace engine
