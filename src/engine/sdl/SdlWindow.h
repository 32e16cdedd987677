#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/sdl/FixedStepClock.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/PointerInput.h"
#include "engine/sdl/Surfaces.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Engine;
class SceneRenderer;

// The game's desktop window: resizable, F11 toggles full screen, the canvas
// letterboxed into it, drawn with vsync when the system offers it. On a
// machine without a graphics device (and on SDL's offscreen and dummy video
// drivers) SDL's software renderer draws straight into the window's memory.
// The first presented frame logs "First frame after N ms" (since the
// process started). One
// Frame() handles the pending window events, runs the game steps that real
// time has built up (1/60 s each, a few at most) and shows the result.
// Needs an SdlSystem with video.
class SdlWindow {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool vsync = true;
        std::string title = "Short Order";
    };

    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False with `error` set when no window or renderer could be made.
    bool Open(const Options& options, std::string& error);
    bool IsOpen() const { return renderer_ != nullptr; }

    // Events, then up to `maxSteps` game steps, then drawing (only when a step
    // ran, so a window without vsync does not spin). Returns the steps run.
    int Frame(Engine& world, int maxSteps = FixedStepClock::kMaxSteps);
    // Handles the pending events only.
    void PumpEvents(Engine& world);
    // Draws the world and shows it.
    void Render(const Engine& world);

    // Draws the world, reads back what the window shows (the whole window,
    // bars included) and presents it. Null with `error` set when it fails.
    SurfacePtr Capture(const Engine& world, std::string& error);
    // Capture() written as PNG.
    bool Screenshot(const Engine& world, const std::string& path, std::string& error);

    void ToggleFullscreen();
    bool IsFullscreen() const;
    // Output size in pixels and the letterbox that fits the canvas into it.
    Letterbox Box() const;
    const std::string& RendererName() const { return rendererName_; }
    SDL_Window* Handle() const { return window_; }
    SceneRenderer& Scene() { return *scene_; }

private:
    // Shows the drawn frame and lets the caches free what was not drawn.
    void Present();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    PointerInput input_;
    FixedStepClock clock_;
    uint64_t lastCounter_ = 0;
    std::string rendererName_;
    bool presented_ = false;
};

}  // namespace engine
