/*
 * Decides whether keys stop here: a fixed yes or no, or else whether the world rectangle reaches
 * all four edges of a canvas centred on the origin.
 */
#include "engine/ui/InputBlocker.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

bool InputBlocker::BlocksActions() const {
    if (keys != Keys::WhenCoveringTheScreen) return keys == Keys::Always;
    if (!Owner()) return false;
    Vec2 bottomLeft, size;
    Owner()->WorldRect(bottomLeft, size);
    // Each edge may fall short by this much, so rounding does not undo a full cover.
    constexpr float kSlack = 1.0f;
    return bottomLeft.x <= -Engine::kCanvasWidth / 2.0f + kSlack && bottomLeft.y <= -Engine::kCanvasHeight / 2.0f + kSlack &&
           bottomLeft.x + size.x >= Engine::kCanvasWidth / 2.0f - kSlack &&
           bottomLeft.y + size.y >= Engine::kCanvasHeight / 2.0f - kSlack;
}

}  // namespace engine
