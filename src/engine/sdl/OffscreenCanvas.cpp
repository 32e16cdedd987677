/*
 * Keeps one 32-bit surface in memory and a software renderer bound to it, so a frame can be read
 * back straight from the surface. The constructor makes surface, renderer and scene in that order
 * and stops at the first failure, with the reason in error_; renderer_ then stays null, which
 * Render and SavePng check first.
 */
#include "engine/sdl/OffscreenCanvas.h"

#include <SDL.h>

#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/Surfaces.h"

namespace engine {

OffscreenCanvas::OffscreenCanvas(int width, int height)
    : width_(width), height_(height), box_(Letterbox::Fit(width, height)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("no memory for a ") + std::to_string(width) + "x" + std::to_string(height) +
                 " picture: " + SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("no software renderer: ") + SDL_GetError();
        return;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_);
}

OffscreenCanvas::~OffscreenCanvas() {
    scene_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::Render(const Engine& world) {
    if (!renderer_) return;
    scene_->Draw(world, box_);
    // SDL may queue drawing until here; presenting flushes it into surface_, where PixelAt and
    // SavePng read it.
    SDL_RenderPresent(renderer_);
    scene_->EndFrame();
}

Color OffscreenCanvas::PixelAt(int x, int y) const { return SurfacePixel(surface_, x, y); }

bool OffscreenCanvas::SavePng(const std::string& path, std::string& error) const {
    if (!renderer_) {
        error = error_;
        return false;
    }
    return SaveSurfacePng(surface_, path, error);
}

}  // namespace engine
