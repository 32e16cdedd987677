/*
 * Handle switches on the SDL event type, maps any position to world coordinates and calls the
 * engine; what concerns the window goes back to the caller as an Action. Mouse and touch share one
 * pointer: a press from one is refused while the other is held, so mouseDown_ and fingerDown_ are
 * never both set. A release is passed on only while an accepted press is held. This state lives
 * between calls, so one object has to see the events in order.
 */
#include "engine/sdl/PointerInput.h"

#include <SDL.h>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// Leaves `key` untouched when it returns false, so the caller may read it only after true. Back is
// matched by keycode or by scancode.
bool KeyFor(SDL_Keycode sym, SDL_Scancode scancode, Key& key) {
    if (sym == SDLK_ESCAPE) key = Key::Escape;
    else if (sym == SDLK_AC_BACK || scancode == SDL_SCANCODE_AC_BACK) key = Key::Back;
    else if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER || sym == SDLK_RETURN2) key = Key::Return;
    else if (sym == SDLK_SPACE) key = Key::Space;
    else return false;
    return true;
}
}  // namespace

void PointerInput::Focus(Engine& world, bool hasFocus) {
    // A window may report the same change twice (focus lost, then minimised
    // to the background); components hear it once.
    if (focusKnown_ && hasFocus_ == hasFocus) return;
    // The first report always gets through, even a gain that equals the initial hasFocus_.
    focusKnown_ = true;
    hasFocus_ = hasFocus;
    world.SetFocus(hasFocus);
}

PointerInput::Action PointerInput::Handle(const SDL_Event& event, Engine& world, const Letterbox& box,
                                          Vec2 pixelsPerPoint) {
    // Mouse positions come in window points: at 2 pixels per point, (100, 50) is output pixel
    // (200, 100) before the letterbox is undone.
    auto fromPoint = [&](float x, float y) { return box.OutputToWorld({x * pixelsPerPoint.x, y * pixelsPerPoint.y}); };
    // Finger positions are shares of the window: x = 0.5 on an output 1920 wide is pixel 960,
    // whatever the pixel density.
    auto fromShare = [&](float x, float y) {
        return box.OutputToWorld({x * static_cast<float>(box.outputWidth), y * static_cast<float>(box.outputHeight)});
    };
    switch (event.type) {
        case SDL_QUIT:
            world.Quit();
            return Action::Quit;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: Focus(world, false); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: Focus(world, true); break;
                case SDL_WINDOWEVENT_LEAVE:
                    // A drag that leaves the window stays alive; its release still ends it through
                    // PointerUp.
                    if (!mouseDown_) world.PointerLeave();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    world.Quit();
                    return Action::Quit;
                default: break;
            }
            return Action::None;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: Focus(world, false); return Action::None;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND: Focus(world, true); return Action::None;
        case SDL_APP_TERMINATING:
            world.Quit();
            return Action::Quit;
        case SDL_KEYDOWN: {
            // Tested before F11, so holding that key toggles full screen once.
            if (event.key.repeat) return Action::None;
            if (event.key.keysym.sym == SDLK_F11) return Action::ToggleFullscreen;
            Key key;
            if (KeyFor(event.key.keysym.sym, event.key.keysym.scancode, key)) world.KeyDown(key);
            return Action::None;
        }
        case SDL_MOUSEWHEEL: {
            // SDL can also report touches as mouse events under this id; the mouse cases skip
            // them, or one tap would press twice.
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return Action::None;
            // A flipped wheel reports opposite signs, so preciseY = -1 reaches the engine as 1.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            world.Wheel(fromPoint(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)),
                        {event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            return Action::None;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || fingerDown_)
                return Action::None;
            mouseDown_ = true;
            world.PointerDown(fromPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            return Action::None;
        case SDL_MOUSEMOTION:
            // Held, it drags; free, it hovers.
            if (event.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) return Action::None;
            world.PointerMove(fromPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            return Action::None;
        case SDL_MOUSEBUTTONUP:
            // Without an accepted press there is nothing to release, as when the button went down
            // while a finger was held.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                return Action::None;
            mouseDown_ = false;
            world.PointerUp(fromPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            return Action::None;
        case SDL_FINGERDOWN:
            // One pointer at a time: further fingers are ignored until the first lifts.
            if (fingerDown_ || mouseDown_) return Action::None;
            fingerDown_ = true;
            finger_ = event.tfinger.fingerId;
            world.PointerDown(fromShare(event.tfinger.x, event.tfinger.y));
            return Action::None;
        case SDL_FINGERMOTION:
            if (!fingerDown_ || event.tfinger.fingerId != finger_) return Action::None;
            world.PointerMove(fromShare(event.tfinger.x, event.tfinger.y));
            return Action::None;
        case SDL_FINGERUP:
            // A second finger that was ignored stays ignored after the first lifts: its own motion
            // and release find fingerDown_ false.
            if (!fingerDown_ || event.tfinger.fingerId != finger_) return Action::None;
            fingerDown_ = false;
            world.PointerUp(fromShare(event.tfinger.x, event.tfinger.y));
            world.PointerLeave();  // a lifted finger hovers over nothing
            return Action::None;
        default: return Action::None;
    }
}

}  // namespace engine
