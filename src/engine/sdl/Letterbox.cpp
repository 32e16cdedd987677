/*
 * Maps between the reference canvas, world coordinates and output pixels. Fit() sets the scale and
 * offsets that the other methods read; world points go through canvas coordinates on the way.
 */
#include "engine/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight) {
    Letterbox box;
    box.outputWidth = std::max(0, outputWidth);
    box.outputHeight = std::max(0, outputHeight);
    if (box.outputWidth == 0 || box.outputHeight == 0) {
        // A minimised window: nothing is visible, but keep the maths finite.
        box.scale = 1.0f;
        return box;
    }
    // The smaller ratio lets both sides fit: 2560x1080 gives min(1.333, 1) = 1, leaving bars of
    // 320 pixels left and right.
    box.scale = std::min(box.outputWidth / Engine::kCanvasWidth, box.outputHeight / Engine::kCanvasHeight);
    box.offsetX = (box.outputWidth - Engine::kCanvasWidth * box.scale) / 2.0f;
    box.offsetY = (box.outputHeight - Engine::kCanvasHeight * box.scale) / 2.0f;
    return box;
}

Vec2 Letterbox::OutputToCanvas(Vec2 output) const {
    return {(output.x - offsetX) / scale, (output.y - offsetY) / scale};
}

Vec2 Letterbox::WorldToOutput(Vec2 world) const { return CanvasToOutput(Engine::WorldToCanvas(world)); }

Vec2 Letterbox::OutputToWorld(Vec2 output) const { return Engine::CanvasToWorld(OutputToCanvas(output)); }

void Letterbox::CanvasRect(int& x, int& y, int& w, int& h) const {
    const float right = offsetX + Engine::kCanvasWidth * scale;
    const float bottom = offsetY + Engine::kCanvasHeight * scale;
    // The 1e-3 absorbs float error: an edge at 319.9999 that should be 320 would otherwise floor
    // to 319 and widen the rectangle by a pixel.
    x = static_cast<int>(std::floor(offsetX + 1e-3f));
    y = static_cast<int>(std::floor(offsetY + 1e-3f));
    w = static_cast<int>(std::ceil(right - 1e-3f)) - x;
    h = static_cast<int>(std::ceil(bottom - 1e-3f)) - y;
}

}  // namespace engine
