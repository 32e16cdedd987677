/*
 * Owns one SDL window and its renderer and runs the game through them: pending events go to the
 * input handler, elapsed real time is turned into fixed steps of the world, and the scene is drawn
 * and presented. Open() has to succeed first; without a renderer Frame() and Render() return early
 * and Capture() fails with an error. Both Render() and Capture() finish in Present(), which also
 * ends the frame for the scene's caches, so drawing and cache ageing stay in step. The letterbox
 * is worked out from the current output size on request, so a resize shows up in the next call.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Log.h"
#include "engine/platform/SilentAudio.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/StartupClock.h"

namespace engine {

namespace {

// Whether the machine has a graphics device that could draw for us. Without
// one (a virtual X server, a container, a remote session) OpenGL is drawn by
// the CPU through a JIT compiler that costs tens of megabytes and several
// times the CPU time of SDL's own software drawing, and looks the same.
bool GraphicsDeviceLikely() {
#ifdef __linux__
    // Unset, empty and "0" all count as not forced; another value such as "1" answers false before
    // the device files are looked at.
    if (const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE"); forced && *forced && std::strcmp(forced, "0") != 0)
        return false;
    // With an error code a missing /dev/dri gives an end iterator instead of an exception, so the
    // loop is skipped and the answer is false.
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidiactl", error)) return true;
    for (const auto& node : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = node.path().filename().string();
        // rfind at position 0 is a prefix test: "renderD128" and "card0" match, "by-path" does
        // not.
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

}  // namespace

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() {
    // The scene's caches hold textures of this renderer, so they must be destroyed while it still
    // exists.
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::Open(const Options& options, std::string& error) {
    // Without a real display or a graphics device there is nothing to
    // accelerate: draw in software straight into the window's memory (and
    // load no graphics driver at all). SDL_RENDER_DRIVER and
    // SDL_FRAMEBUFFER_ACCELERATION in the environment still win.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool virtualDisplay = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    const bool software = virtualDisplay || !GraphicsDeviceLikely();
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // With high DPI the output may have more pixels than the window has points; PumpEvents()
    // passes on the ratio between the two.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) {
        error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    if (!software) {
        Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
        if (options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
        renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
    }
    // Reached both when software was chosen above and when the accelerated renderer could not be
    // made, so a failing driver still ends in a picture.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = std::string("no renderer: ") + SDL_GetError();
        // Puts the object back in its unopened state, so the destructor has nothing left to
        // destroy.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) rendererName_ = info.name;
    scene_ = std::make_unique<SceneRenderer>(renderer_);
    // Timing starts here; from 0 the first Frame() would take the counter's whole value as elapsed
    // time.
    lastCounter_ = SDL_GetPerformanceCounter();
    presented_ = false;
    return true;
}

Letterbox SdlWindow::Box() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox::Fit(w, h);
}

void SdlWindow::PumpEvents(Engine& world) {
    const Letterbox box = Box();
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    // Output pixels per window point: a window 1280 points wide with 2560 pixels of output gives
    // 2. A size of zero gives 1 instead of a division by zero.
    const Vec2 ratio{pointsW > 0 ? static_cast<float>(box.outputWidth) / pointsW : 1.0f,
                     pointsH > 0 ? static_cast<float>(box.outputHeight) / pointsH : 1.0f};
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (input_.Handle(event, world, box, ratio) == PointerInput::Action::ToggleFullscreen) ToggleFullscreen();
    }
}

int SdlWindow::Frame(Engine& world, int maxSteps) {
    if (!renderer_) return 0;
    PumpEvents(world);
    const uint64_t now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    int steps = clock_.Advance(elapsed);
    // Steps cut off here are not handed back to the clock: if 4 are due and maxSteps is 1, the
    // other 3 are dropped.
    if (steps > maxSteps) steps = maxSteps;
    for (int i = 0; i < steps && !world.QuitRequested(); ++i) {
        world.Step(static_cast<float>(FixedStepClock::kStep));
        if (SilentAudio* silent = Audio::Silent()) silent->Advance(FixedStepClock::kStep);
    }
    if (steps == 0) {
        // Waiting for vsync happens only in Present(), which is not reached here, so this sleep
        // keeps the caller's loop from using a whole core.
        SDL_Delay(1);
        return 0;
    }
    Render(world);
    return steps;
}

void SdlWindow::Render(const Engine& world) {
    if (!renderer_) return;
    scene_->Draw(world, Box());
    Present();
}

void SdlWindow::Present() {
    SDL_RenderPresent(renderer_);
    scene_->EndFrame();
    if (presented_) return;
    presented_ = true;
    // How long the player waited for a picture, start-up included.
    Log::Write("First frame after " + std::to_string(std::lround(StartupClock::MillisecondsSinceStart())) + " ms");
}

void SdlWindow::ToggleFullscreen() {
    if (!window_) return;
    SDL_SetWindowFullscreen(window_, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindow::IsFullscreen() const {
    // SDL's desktop flag includes the bit of plain full screen, so either kind counts as full
    // screen.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

SurfacePtr SdlWindow::Capture(const Engine& world, std::string& error) {
    if (!renderer_) {
        error = "no window is open";
        return nullptr;
    }
    // Read before presenting: after a present the back buffer's content is undefined.
    scene_->Draw(world, Box());
    const Letterbox box = Box();
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, box.outputWidth, box.outputHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        error = std::string("no memory for the picture: ") + SDL_GetError();
    } else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) !=
               0) {
        error = std::string("the window's pixels cannot be read: ") + SDL_GetError();
        surface.reset();
    }
    // Presented even when reading back failed, so the frame just drawn is still shown and the
    // caches still get their EndFrame().
    Present();
    return surface;
}

bool SdlWindow::Screenshot(const Engine& world, const std::string& path, std::string& error) {
    SurfacePtr surface = Capture(world, error);
    // A null surface ends the expression before anything is written, and the error from Capture()
    // stays as it is.
    return surface && SaveSurfacePng(surface.get(), path, error);
}

}  // namespace engine
