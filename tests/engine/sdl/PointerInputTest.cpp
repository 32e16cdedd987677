/*
 * Passes hand-built SDL mouse, finger, window and app events to PointerInput and checks what a
 * component at a known spot receives. A press over it followed by a release is a tap, while enough
 * motion in between makes it a drag. Window points pass through the pixel density and the
 * letterbox to become world coordinates. Focus and quit events use the same entry point, whose
 * return value tells the caller what it still has to do. The input object remembers the held
 * pointer between calls, so the order of events matters.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/sdl/PointerInput.h"
#include "support/EngineTestWorld.h"

using engine::Letterbox;
using engine::PointerInput;
using engine::Vec2;

namespace {

// Records what the engine hands it: taps, drags and focus changes.
class Probe : public engine::Component {
    ENGINE_COMPONENT(Probe)
public:
    int taps = 0;
    // A list instead of a flag, so that repeated notices and their order show up.
    std::vector<bool> focus;
    std::vector<Vec2> drags;
    bool HandlesTaps() const override { return true; }
    bool IsTapTarget() const override { return true; }
    bool HandlesDrags() const override { return true; }
    void OnTapped() override { ++taps; }
    void OnDrag(Vec2 world, Vec2) override { drags.push_back(world); }
    void OnFocusChanged(bool hasFocus) override { focus.push_back(hasFocus); }
};

// SDL_Event is a union in which motion and button events have different layouts, so the position
// must be written to the member that matches the type.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
    }
    return e;
}

// x and y are fractions of the window from 0 to 1, not pixels. The id ties a finger's down and up
// events together.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.fingerId = id;
    return e;
}

// Window events share one type; what happened is in a field of its own.
SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event Plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

class PointerInputTest : public testsupport::EngineTestWorld {
protected:
    void SetUp() override {
        target = world.CreateObject("Target");
        // 200x100 at world (300, -200): canvas (1160..1360, 690..790).
        target->localPosition = {300, -200};
        target->size = {200, 100};
        probe = target->AddComponent<Probe>();
    }
    engine::Engine world;
    engine::SceneObject* target = nullptr;
    Probe* probe = nullptr;
    PointerInput input;
};

}  // namespace

TEST_F(PointerInputTest, ClicksLandWhereTheCanvasIsDrawnInAnyWindow) {
    struct Case {
        const char* name;
        int w, h;           // window points
        Vec2 pixelsPerPoint;
        Vec2 inside;        // window points over the target
        Vec2 outside;       // and beside it
    };
    // The inside points are the target's centre, canvas (1260, 740), carried into each window. In
    // the square one the scale is 0.5208, so x = 656.25 and y = 385.4 + 218.75 = 604.2. In the
    // wide one x = 1260 + 320 = 1580, and there the outside point 1260 is canvas 940, left of the
    // target's edge at 1160.
    const Case cases[] = {
        {"canvas sized window", 1920, 1080, {1, 1}, {1260, 740}, {1100, 740}},
        {"square window with bars", 1000, 1000, {1, 1}, {656.25f, 604.2f}, {656.25f, 560}},
        {"wide window with bars", 2560, 1080, {1, 1}, {1580, 740}, {1260, 740}},
        {"high-density screen", 960, 540, {2, 2}, {630, 370}, {550, 370}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        probe->taps = 0;
        // The letterbox is measured in pixels while mouse events come in points: 960 points at
        // density 2 make 1920 pixels, and the click at 630 becomes 1260.
        const Letterbox box = Letterbox::Fit(static_cast<int>(c.w * c.pixelsPerPoint.x),
                                             static_cast<int>(c.h * c.pixelsPerPoint.y));
        auto click = [&](Vec2 at) {
            // SDL mouse positions are whole numbers. Cutting off the fraction moves a click by
            // less than a point, well within the target.
            const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
            input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, x, y), world, box, c.pixelsPerPoint);
            input.Handle(Mouse(SDL_MOUSEBUTTONUP, x, y), world, box, c.pixelsPerPoint);
        };
        click(c.inside);
        EXPECT_EQ(probe->taps, 1);
        click(c.outside);
        // Still 1: the click beside the target must not add a tap.
        EXPECT_EQ(probe->taps, 1);
    }
}

TEST_F(PointerInputTest, TouchesUseTheFirstFingerOnlyAndIgnoreOtherButtons) {
    const Letterbox box = Letterbox::Fit(1920, 1080);
    const float x = 1260.0f / 1920.0f, y = 740.0f / 1080.0f;
    input.Handle(Finger(SDL_FINGERDOWN, x, y, 7), world, box);
    input.Handle(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 8), world, box);  // a second finger: ignored
    // Lifting the second finger must not end the hold of the first, which is why the ids are
    // compared.
    input.Handle(Finger(SDL_FINGERUP, 0.1f, 0.1f, 8), world, box);
    EXPECT_TRUE(input.PointerHeld());
    input.Handle(Finger(SDL_FINGERUP, x, y, 7), world, box);
    EXPECT_EQ(probe->taps, 1);
    EXPECT_FALSE(input.PointerHeld());

    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 1260, 740, SDL_BUTTON_RIGHT), world, box);
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 1260, 740, SDL_BUTTON_RIGHT), world, box);
    SDL_Event fromTouch = Mouse(SDL_MOUSEBUTTONDOWN, 1260, 740);
    // SDL can report a touch a second time as a mouse click. If both were handled, one touch would
    // tap twice.
    fromTouch.button.which = SDL_TOUCH_MOUSEID;  // a mouse click made up from a touch
    input.Handle(fromTouch, world, box);
    fromTouch.type = SDL_MOUSEBUTTONUP;
    input.Handle(fromTouch, world, box);
    // Still the one tap from the first finger; neither the right button nor the made-up click adds
    // another.
    EXPECT_EQ(probe->taps, 1);
}

TEST_F(PointerInputTest, DraggingMovesInWorldCoordinates) {
    const Letterbox box = Letterbox::Fit(960, 540);  // half size: one output pixel is two canvas pixels
    // Doubled, this is canvas (1200, 740), which lies inside the target, so the drag begins on it.
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 600, 370), world, box);
    // 40 window points are 80 canvas pixels, far enough to count as a drag and not a shaky tap.
    input.Handle(Mouse(SDL_MOUSEMOTION, 640, 370), world, box);
    input.Handle(Mouse(SDL_MOUSEMOTION, 660, 360), world, box);
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 660, 360), world, box);
    // Has to stop the test here, since reading the last element of an empty list is undefined.
    ASSERT_FALSE(probe->drags.empty());
    // Doubled to canvas pixels and then measured from the centre: x = 1320 - 960 = 360 and y = 540
    // - 720 = -180, with y pointing up.
    EXPECT_NEAR(probe->drags.back().x, 660 * 2 - 960, 1e-3);
    EXPECT_NEAR(probe->drags.back().y, 540 - 360 * 2, 1e-3);
    EXPECT_EQ(probe->taps, 0) << "a drag is no tap";
    // Moving with no button held reaches nobody.
    const size_t drags = probe->drags.size();
    input.Handle(Mouse(SDL_MOUSEMOTION, 700, 300), world, box);
    EXPECT_EQ(probe->drags.size(), drags);
}

TEST_F(PointerInputTest, FocusChangesReachComponentsOnceEach) {
    const Letterbox box = Letterbox::Fit(1920, 1080);
    // Desktop and mobile systems report the same change through different events. The first three
    // all mean that focus is lost and give one false, the next two give one true, and the last
    // gives false again.
    const SDL_Event sequence[] = {Window(SDL_WINDOWEVENT_FOCUS_LOST), Plain(SDL_APP_WILLENTERBACKGROUND),
                                  Plain(SDL_APP_DIDENTERBACKGROUND), Plain(SDL_APP_DIDENTERFOREGROUND),
                                  Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_FOCUS_LOST)};
    for (const SDL_Event& e : sequence) input.Handle(e, world, box);
    EXPECT_EQ(probe->focus, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(world.HasFocus());
}

TEST_F(PointerInputTest, ClosingTheWindowQuitsAfterTheFocusLostHook) {
    const Letterbox box = Letterbox::Fit(1920, 1080);
    // The request is reported twice, to the caller through the result and inside the engine
    // through its own flag.
    EXPECT_EQ(input.Handle(Plain(SDL_QUIT), world, box), PointerInput::Action::Quit);
    EXPECT_TRUE(world.QuitRequested());
    // A quit counts as losing focus, and the components hear of it exactly once.
    EXPECT_EQ(probe->focus, (std::vector<bool>{false}));

    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    // Handle is given no window, so switching to fullscreen is left to the caller.
    EXPECT_EQ(input.Handle(f11, world, box), PointerInput::Action::ToggleFullscreen);
    f11.key.repeat = 1;
    EXPECT_EQ(input.Handle(f11, world, box), PointerInput::Action::None) << "holding F11 toggles once";
}
