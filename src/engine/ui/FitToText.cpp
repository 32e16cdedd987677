#include "engine/ui/FitToText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

namespace {
// How far a rectangle from `low` to `high` must move to lie within `limit` (or be centred on it when wider).
float ShiftInto(float low, float high, float limit) {
    if (high - low > 2.0f * limit) return -(low + high) / 2.0f;
    if (low < -limit) return -limit - low;
    if (high > limit) return limit - high;
    return 0.0f;
}
}  // namespace

void FitToText::Fit() {
    Text* label = text.Get();
    SceneObject* self = Owner();
    if (!label || !self || !label->Owner()) return;
    // It grows instead of shrinking; the text too keeps its size, or in a box
    // of two lines it would rather shrink onto one.
    label->shrinkToFit = false;
    TextFitRules rules = label->FitRules();
    const TextLayout layout = LayOutText(label->text, {std::max(1.0f, maxWidth - padding.x), 0.0f}, rules,
                                         TextMeasure::Current());
    const Vec2 lines{std::ceil(layout.size.x), std::ceil(layout.size.y)};
    label->Owner()->size = lines;
    self->size = {std::max(minSize.x, lines.x + padding.x), std::max(minSize.y, lines.y + padding.y)};
    if (!keepOnScreen) return;

    const Vec2 parentScale = self->Parent() ? self->Parent()->WorldScale() : Vec2{1.0f, 1.0f};
    const Vec2 world = self->WorldPosition();
    const Vec2 size{self->size.x * std::fabs(parentScale.x), self->size.y * std::fabs(parentScale.y)};
    const float left = world.x - self->pivot.x * size.x;
    const float bottom = world.y - self->pivot.y * size.y;
    const Vec2 shift{ShiftInto(left, left + size.x, Engine::kCanvasWidth / 2.0f - margin),
                     ShiftInto(bottom, bottom + size.y, Engine::kCanvasHeight / 2.0f - margin)};
    if (shift.x == 0.0f && shift.y == 0.0f) return;
    self->SetWorldPosition(world + shift);
}

}  // namespace engine
