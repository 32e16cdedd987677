/*
 * Holds the scroll position as a fraction per axis and places the content from it. Drags and wheel
 * turns are divided by Range to become fractions; they and the glide all pass through
 * SetNormalizedPosition, which clamps and calls Apply. The velocity is therefore in fractions per
 * second, not pixels.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

Vec2 ScrollView::Range() const {
    const SceneObject* c = content.Get();
    if (!c || !Owner()) return {};
    // Content 1500 high in a view of 600 can travel 900. Content that fits gives 0, so callers
    // check before they divide by it.
    return {std::max(0.0f, c->size.x - Owner()->size.x), std::max(0.0f, c->size.y - Owner()->size.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 n) {
    normalized_ = {std::clamp(n.x, 0.0f, 1.0f), std::clamp(n.y, 0.0f, 1.0f)};
    Apply();
}

void ScrollView::Apply() {
    SceneObject* c = content.Get();
    if (!c) return;
    const Vec2 range = Range();
    c->anchor = {0.5f, 0.5f};
    c->pivot = {0.5f, 0.5f};
    // Counted from centre to centre, hence the anchor and pivot above. With a range of 900, y = 1
    // gives 450 - 900 = -450, and the top of content 1500 high lands at 750 - 450 = 300, the top
    // edge of a view of 600.
    c->localPosition = {range.x / 2.0f - normalized_.x * range.x, range.y / 2.0f - normalized_.y * range.y};
}

void ScrollView::OnDragBegin(Vec2) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollView::OnDrag(Vec2, Vec2 delta) {
    const Vec2 range = Range();
    Vec2 n = normalized_;
    Vec2 step;
    if (horizontal && range.x > 0) step.x = -delta.x / range.x;
    // The sign is turned because content pulled up shows what is lower down, a smaller fraction.
    if (vertical && range.y > 0) step.y = -delta.y / range.y;
    n += step;
    lastDragDelta_ = step;
    SetNormalizedPosition(n);
}

void ScrollView::OnDragEnd(Vec2) {
    dragging_ = false;
    const float dt = Engine::Current().GetTime().unscaledDeltaTime;
    // The floor of 1/60 s keeps a very short frame from throwing the content: a step of 0.01 in
    // 1/240 s gives 0.6 per second, not 2.4.
    velocity_ = inertia && dt > 0 ? lastDragDelta_ / std::max(dt, 1.0f / 60.0f) : Vec2{};
    lastDragDelta_ = {};
}

bool ScrollView::OnScroll(Vec2 notches) {
    const Vec2 range = Range();
    const bool canY = vertical && range.y > 0;
    const bool canX = horizontal && range.x > 0;
    if (!canY && !canX) return false;  // nothing to scroll: a view further out may take it
    Vec2 n = normalized_;
    if (canY) n.y += notches.y * wheelStep / range.y;
    // A plain wheel turned "down" moves a sideways-only list on, as a trackpad does.
    if (canX) n.x += (canY ? notches.x : notches.x - notches.y) * wheelStep / range.x;
    velocity_ = {};
    SetNormalizedPosition(n);
    return true;
}

void ScrollView::OnUpdate() {
    if (dragging_ || (velocity_.x == 0 && velocity_.y == 0)) return;
    const float dt = Engine::Current().GetTime().unscaledDeltaTime;
    SetNormalizedPosition(normalized_ + velocity_ * dt);
    // Raising the rate to dt leaves the same share of the speed after a second at any frame rate.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    if (velocity_.Length() < 0.001f) velocity_ = {};
}

}  // namespace engine
