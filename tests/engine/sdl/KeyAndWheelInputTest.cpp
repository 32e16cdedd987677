/*
 * Passes hand-built SDL events straight to PointerInput and checks what arrives in the scene: keys
 * as named actions, wheel turns as signed notches, and mouse or finger positions as button states.
 * The letterbox fits 1920x1080 exactly, so window points equal canvas pixels. The target's centre,
 * world (300, -200), is therefore at (960 + 300, 540 + 200) = (1260, 740), the point the tests aim
 * at.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/sdl/PointerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/EngineTestWorld.h"

using engine::Letterbox;
using engine::PointerInput;
using engine::Vec2;

namespace {

// Notes the actions and wheel turns the engine hands it.
class Ear : public engine::Component {
    ENGINE_COMPONENT(Ear)
public:
    std::vector<std::string> actions;
    std::vector<Vec2> wheel;
    bool IsTapTarget() const override { return true; }
    bool OnAction(engine::InputAction action) override {
        actions.push_back(engine::ActionName(action));
        return true;
    }
    bool OnScroll(Vec2 notches) override {
        wheel.push_back(notches);
        return true;
    }
};

// The scancode defaults to unknown, so Escape, Return, Enter and Space have to be recognised by
// their key code alone.
SDL_Event KeyDown(SDL_Keycode sym, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class KeyAndWheelInputTest : public testsupport::EngineTestWorld {
protected:
    void SetUp() override {
        // 200x100 at world (300, -200): canvas (1160..1360, 690..790).
        target = world.CreateObject("Target");
        target->localPosition = {300, -200};
        target->size = {200, 100};
        ear = target->AddComponent<Ear>();
    }
    engine::Engine world;
    engine::SceneObject* target = nullptr;
    Ear* ear = nullptr;
    PointerInput input;
    const Letterbox box = Letterbox::Fit(1920, 1080);
};

}  // namespace

TEST_F(KeyAndWheelInputTest, EscapeAndTheBackButtonGoBackReturnAndSpaceSubmit) {
    const SDL_Event keys[] = {KeyDown(SDLK_ESCAPE),
                              KeyDown(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK),
                              KeyDown(SDLK_RETURN),
                              KeyDown(SDLK_KP_ENTER),
                              KeyDown(SDLK_SPACE),
                              KeyDown(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, true),  // held: repeats are ignored
                              KeyDown(SDLK_a)};
    // Keys that go to components leave nothing for the caller to do, so the result is None for
    // them as well as for the ignored ones.
    for (const SDL_Event& e : keys) EXPECT_EQ(input.Handle(e, world, box), PointerInput::Action::None);
    // Seven events give five actions: the repeated Escape and the letter key add none.
    EXPECT_EQ(ear->actions, (std::vector<std::string>{"Back", "Back", "Submit", "Submit", "Submit"}));
}

TEST_F(KeyAndWheelInputTest, TheWheelTurnsAtTheMouse) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.mouseX = 1260;
    e.wheel.mouseY = 740;
    e.wheel.y = -1;
    // Both the whole and the precise amount are filled in, as SDL does for a real wheel turn.
    e.wheel.preciseY = -1.0f;
    input.Handle(e, world, box);
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling: SDL reports it the other way round
    // The whole amount stays at -1 while the precise one becomes 2. The expected second entry, -2,
    // can thus only be the precise amount with its sign turned by the flipped direction.
    e.wheel.preciseY = 2.0f;
    input.Handle(e, world, box);
    e.wheel.mouseX = 100;  // beside the target
    // Still a valid turn, but x = 100 is left of the target's edge at 1160, so the list must stay
    // at two entries.
    input.Handle(e, world, box);
    EXPECT_EQ(ear->wheel, (std::vector<Vec2>{{0, -1}, {0, -2}}));
}

TEST_F(KeyAndWheelInputTest, AFreeMouseHoversAndLeavingTheWindowEndsIt) {
    target->AddComponent<engine::Image>()->raycastTarget = true;
    auto* button = target->AddComponent<engine::Button>();
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 1260;
    move.motion.y = 740;
    input.Handle(move, world, box);
    EXPECT_EQ(button->CurrentState(), engine::Button::State::Hover);
    // The event carries no pointer position, so the hover has to end without a new motion event.
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    input.Handle(leave, world, box);
    EXPECT_EQ(button->CurrentState(), engine::Button::State::Normal);

    // A finger leaves no hover behind once it lifts.
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL gives finger positions as fractions of the window, so the same point (1260, 740) is
    // divided by the window size.
    finger.tfinger.x = 1260.0f / 1920.0f;
    finger.tfinger.y = 740.0f / 1080.0f;
    input.Handle(finger, world, box);
    EXPECT_EQ(button->CurrentState(), engine::Button::State::Pressed);
    finger.type = SDL_FINGERUP;
    input.Handle(finger, world, box);
    world.Step(1.0f);  // past the bounce
    EXPECT_EQ(button->CurrentState(), engine::Button::State::Normal);
}
