/*
 * Shifts a list vertically by the height gap between this object and a mark.
 */
#include "motion/ScrolViewPos.h"

#include "engine/core/SceneObject.h"

void ScrolViewPos::OnUpdate() {
    engine::SceneObject* moved = content.Get();
    engine::SceneObject* mark = canvas.Get();
    if (!moved || !mark) return;
    // With this object at y 5 and the mark at 3, the content rises by 2.
    const float offset = Object().WorldPosition().y - mark->WorldPosition().y;
    if (offset == 0.0f) return;
    const engine::Vec2 at = moved->WorldPosition();
    moved->SetWorldPosition(engine::Vec2{at.x, at.y + offset});
}
