#pragma once
#include "engine/core/Math.h"

namespace engine {

// Fits the 1920x1080 reference canvas into an output of any size, keeping
// its shape: the canvas is scaled uniformly and centred, and the rest of the
// output (bars above and below, or left and right) stays black.
struct Letterbox {
    float scale = 1.0f;   // output pixels per canvas pixel
    float offsetX = 0.0f;  // where the canvas's top-left corner lands, output pixels
    float offsetY = 0.0f;
    int outputWidth = 0;
    int outputHeight = 0;

    static Letterbox Fit(int outputWidth, int outputHeight);

    // Canvas pixels (top-left origin, y down) <-> output pixels.
    Vec2 CanvasToOutput(Vec2 canvas) const { return {offsetX + canvas.x * scale, offsetY + canvas.y * scale}; }
    Vec2 OutputToCanvas(Vec2 output) const;
    // World (canvas centre origin, y up) <-> output pixels.
    Vec2 WorldToOutput(Vec2 world) const;
    Vec2 OutputToWorld(Vec2 output) const;

    // The canvas area in output pixels, rounded outwards to whole pixels.
    void CanvasRect(int& x, int& y, int& w, int& h) const;
};

}  // namespace engine
