/*
 * Frames a hole by laying four panels around it: the top and bottom ones span the full width and
 * the side ones fill just the hole's height, so they meet without overlapping.
 */
#include "tutorials/GuidanceMask.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace {

// Places `object` over the world rectangle from `low` to `high` (empty when high is below low).
void Cover(engine::SceneObject* object, engine::Vec2 low, engine::Vec2 high) {
    if (object == nullptr) return;
    const engine::Vec2 size{std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)};
    object->size = size;
    object->SetWorldPosition({(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f});
    // A hole reaching past the covered area would give a panel a negative side; it is clamped to
    // zero and the panel hidden.
    object->SetActive(size.x > 0.0f && size.y > 0.0f);
}

}  // namespace

void GuidanceMask::Frame(engine::Vec2 centre, engine::Vec2 size) {
    centre_ = centre;
    size_ = size;
    // The parent moves first; moving it after its children were placed would carry them away from
    // their world positions.
    Object().SetWorldPosition(centre);
    const float halfW = engine::Engine::kCanvasWidth * 0.5f + overscan;
    const float halfH = engine::Engine::kCanvasHeight * 0.5f + overscan;
    const engine::Vec2 low{centre.x - size.x * 0.5f, centre.y - size.y * 0.5f};
    const engine::Vec2 high{centre.x + size.x * 0.5f, centre.y + size.y * 0.5f};
    Cover(panels[0].Get(), {-halfW, high.y}, {halfW, halfH});
    Cover(panels[1].Get(), {-halfW, -halfH}, {halfW, low.y});
    Cover(panels[2].Get(), {-halfW, low.y}, {low.x, high.y});
    Cover(panels[3].Get(), {high.x, low.y}, {halfW, high.y});
    if (engine::SceneObject* h = hole.Get()) {
        h->size = size;
        h->SetWorldPosition(centre);
    }
    if (engine::SceneObject* r = ring.Get()) {
        r->size = {size.x + ringPadding, size.y + ringPadding};
        r->SetWorldPosition(centre);
    }
}
