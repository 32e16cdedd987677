#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/sdl/Letterbox.h"

union SDL_Event;

namespace engine {

class Engine;

// Hands window events to the engine: the left mouse button and the first
// finger on a touch screen become PointerDown/Move/Up in world coordinates
// (window point -> output pixel -> canvas pixel through the letterbox ->
// world); losing or regaining focus, and the app going to the background or
// coming back, become Engine::SetFocus (once per change); closing the window
// becomes Engine::Quit. F11 asks the window to toggle full screen. A free
// mouse moving becomes PointerMove (hover), leaving the window PointerLeave;
// Escape and Android's back button, Return (and keypad Enter) and Space
// become Engine::KeyDown (repeats are ignored); the wheel becomes
// Engine::Wheel at the mouse.
class PointerInput {
public:
    enum class Action { None, ToggleFullscreen, Quit };

    // `pixelsPerPoint` is output pixels per window point (2 on a high-density
    // screen); touch positions come as shares of the window's size.
    Action Handle(const SDL_Event& event, Engine& world, const Letterbox& box, Vec2 pixelsPerPoint = {1, 1});

    bool PointerHeld() const { return mouseDown_ || fingerDown_; }

private:
    void Focus(Engine& world, bool hasFocus);

    bool mouseDown_ = false;
    bool fingerDown_ = false;
    int64_t finger_ = 0;
    bool focusKnown_ = false;
    bool hasFocus_ = true;
};

}  // namespace engine
