/*
 * Lays out the text in its object's rectangle and keeps the result until something it depends on
 * changes. DrawnWorldRect takes the size from Layout and places it in the world by the alignment.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

TextFitRules Text::FitRules() const {
    TextFitRules rules;
    rules.fontSize = fontSize;
    rules.minFontSize = minFontSize > 0.0f ? minFontSize : fontSize / 2.0f;
    rules.shrinkToFit = shrinkToFit;
    rules.wrap = wrap;
    rules.bold = bold;
    rules.outline = outline;
    return rules;
}

const TextLayout& Text::Layout() const {
    // Whatever the layout depends on must be in this key, or a change to it would leave the old
    // lines standing. Alignment is left out because it only moves the finished block. The returned
    // reference is to the cache, which a later call may overwrite.
    CacheKey key{text,          Owner() ? Owner()->size : Vec2{}, fontSize, minFontSize, bold, outline, shrinkToFit,
                 wrap,          TextMeasure::Generation()};
    if (cacheValid_ && key == cacheKey_) return cached_;
    cached_ = LayOutText(text, key.box, FitRules(), TextMeasure::Current());
    cacheKey_ = std::move(key);
    cacheValid_ = true;
    return cached_;
}

void Text::DrawnWorldRect(Vec2& bottomLeft, Vec2& worldSize) const {
    bottomLeft = {};
    worldSize = {};
    if (!Owner()) return;
    const TextLayout& layout = Layout();
    Vec2 rectBottomLeft, rectSize;
    Owner()->WorldRect(rectBottomLeft, rectSize);
    const Vec2 scale = Owner()->WorldScale();
    // A mirrored object has a negative scale, but its size must stay positive.
    worldSize = {layout.size.x * std::fabs(scale.x), layout.size.y * std::fabs(scale.y)};
    // Centred unless changed below; text 140 wide in a rectangle of 100 starts 20 to its left and
    // sticks out equally on both sides.
    float x = rectBottomLeft.x + (rectSize.x - worldSize.x) / 2.0f;
    if (align == TextAlign::Left) x = rectBottomLeft.x;
    if (align == TextAlign::Right) x = rectBottomLeft.x + rectSize.x - worldSize.x;
    bottomLeft = {x, rectBottomLeft.y + (rectSize.y - worldSize.y) / 2.0f};
}

}  // namespace engine
