#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/sdl/Letterbox.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class Engine;
class SceneRenderer;

// Draws the world into memory with SDL's software renderer: no window and
// no display needed (headless screenshots, render tests, benchmarks). The
// output is `width` x `height` pixels with the canvas letterboxed into it;
// by default exactly the 1920x1080 canvas.
class OffscreenCanvas {
public:
    OffscreenCanvas(int width = 1920, int height = 1080);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // False when the surface or renderer could not be made; Error() says why.
    bool Ok() const { return renderer_ != nullptr; }
    const std::string& Error() const { return error_; }

    // Draws one frame of the world.
    void Render(const Engine& world);
    // The pixel at output (x, y) of the last frame; opaque black outside.
    Color PixelAt(int x, int y) const;
    // Writes the last frame as PNG; false with `error` set when it cannot.
    bool SavePng(const std::string& path, std::string& error) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const Letterbox& Box() const { return box_; }
    SceneRenderer& Scene() { return *scene_; }

private:
    int width_;
    int height_;
    Letterbox box_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    std::string error_;
};

}  // namespace engine
