/*
 * Opens the game's window on SDL's offscreen driver and checks the drawn picture, the input path,
 * the frame pacing and quitting. Tests push SDL events into the process-wide queue, and PumpEvents
 * carries them into the engine world, where scene objects show the effect. Picture tests read
 * single pixels instead, using the window's letterbox box to turn world points into output pixels.
 * SDL is started once for the suite, while world and window are new for each test. The scene is
 * loaded and stepped once before a test opens its window.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "scenes/TestScenePoints.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/Surfaces.h"
#include "engine/ui/ButtonShortcut.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "scenes/SceneCatalog.h"
#include "world/GameTestWorld.h"

using engine::Color;
using engine::SdlWindow;
using engine::Vec2;

namespace {

// Compares red, green and blue but not alpha. The tolerance of 0.04 is about 10 of 255 steps per
// channel.
bool Near(const Color& a, const char* hex, float tolerance = 0.04f) {
    const Color b = Color::FromHex(hex);
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// Rounds the channels to 0 to 255, so a failure can be held against the hex value: #5BBF4A reads
// (91, 191, 74).
std::string Describe(const Color& c) {
    return "(" + std::to_string(std::lround(c.r * 255)) + ", " + std::to_string(std::lround(c.g * 255)) + ", " +
           std::to_string(std::lround(c.b * 255)) + ")";
}

// A real window of the game on SDL's offscreen video driver: no display
// needed, same drawing as on a desktop.
class WindowTest : public testsupport::GameTestWorld {
protected:
    static void SetUpTestSuite() {
        // Must come before SdlSystem is made, because SDL picks its video driver when it starts.
        // The 1 overrides a driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        sdl_ = new engine::SdlSystem(true);
    }
    // Runs after the last test, when the windows are gone, since each is a member of its fixture.
    static void TearDownTestSuite() {
        delete sdl_;
        sdl_ = nullptr;
    }
    // A failed assertion here makes GoogleTest skip the test body, so no test runs without SDL or
    // the scene.
    void SetUp() override {
        ASSERT_TRUE(sdl_->Ok()) << sdl_->Error();
        engine::SpriteCatalog::ClearCache();
        RegisterGameScenes(world);
        ASSERT_TRUE(world.LoadSceneNow("TestScene"));
        // One frame of 1/60 s, so the scene has run once before it is first drawn.
        world.Step(1.0f / 60.0f);
    }
    void Open(int w, int h) {
        SdlWindow::Options options;
        options.width = w;
        options.height = h;
        std::string error;
        ASSERT_TRUE(window.Open(options, error)) << error;
    }
    // Uses EXPECT because ASSERT needs a function returning void; callers therefore assert on the
    // returned picture before reading pixels.
    engine::SurfacePtr Capture() {
        std::string error;
        engine::SurfacePtr picture = window.Capture(world, error);
        EXPECT_TRUE(picture) << error;
        return picture;
    }
    // Uses the window's current box, so the picture must have been captured at the same window
    // size. Fractions of a pixel are cut off.
    Color At(SDL_Surface* picture, Vec2 worldPoint) {
        const Vec2 out = window.Box().WorldToOutput(worldPoint);
        return engine::SurfacePixel(picture, static_cast<int>(out.x), static_cast<int>(out.y));
    }

    // Declared before the window, so the window is destroyed first, while the world still exists.
    engine::Engine world;
    SdlWindow window;

private:
    static inline engine::SdlSystem* sdl_ = nullptr;
};

}  // namespace

TEST_F(WindowTest, SquareWindowShowsTheTestSceneBetweenBars) {
    Open(1000, 1000);
    engine::SurfacePtr picture = Capture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, 1000);
    EXPECT_EQ(picture->h, 1000);
    // A 16:9 canvas 1000 px wide is 562.5 px high, which leaves bars of 218.75 px above and below.
    // Rows 210 and 790 lie just inside the bars.
    for (int y : {5, 100, 210, 790, 900, 995})
        EXPECT_TRUE(Near(engine::SurfacePixel(picture.get(), 500, y), "#000000")) << "bar row " << y;
    for (const auto& point : rendertest::kTestScenePoints) {
        const Color c = At(picture.get(), point.world);
        EXPECT_TRUE(Near(c, point.hex)) << point.what << ": " << Describe(c) << " is not " << point.hex;
    }
}

TEST_F(WindowTest, ResizedWindowKeepsTheCanvasShape) {
    Open(1000, 1000);
    SDL_SetWindowSize(window.Handle(), 1200, 400);
    // Lets the window take in the new size before the capture; the box used by At depends on it.
    window.PumpEvents(world);
    engine::SurfacePtr picture = Capture();
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->w, 1200);
    ASSERT_EQ(picture->h, 400);
    // 400 px high: the canvas is 711 px wide, with bars left and right.
    EXPECT_TRUE(Near(engine::SurfacePixel(picture.get(), 100, 200), "#000000"));
    // Each bar is about (1200 - 711) / 2 = 244 px wide, so the canvas ends near x = 955 and both
    // 100 and 1100 are in a bar.
    EXPECT_TRUE(Near(engine::SurfacePixel(picture.get(), 1100, 200), "#000000"));
    EXPECT_TRUE(Near(At(picture.get(), {-730, 170}), "#5BBF4A"));
}

TEST_F(WindowTest, ClickOnTheButtonGoesThroughTheWindowToTheGame) {
    Open(1000, 1000);
    // The button's centre, in window points.
    const Vec2 at = window.Box().WorldToOutput({40, 150});
    // A click is a press and a release at the same point. Both wait in the queue until the single
    // PumpEvents below, and together they must count as one press.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(at.x);
        e.button.y = static_cast<int>(at.y);
        e.button.windowID = SDL_GetWindowID(window.Handle());
        SDL_PushEvent(&e);
    }
    window.PumpEvents(world);
    const engine::SceneObject* button = world.Find("Canvas/Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetComponent<engine::Text>()->text, "Pressed 1");
}

TEST_F(WindowTest, FramesRunTheGameAtSixtyStepsASecond) {
    Open(640, 360);
    const uint64_t start = world.GetTime().frameCount;
    // Frame returns how many game steps it ran, which may be none. Six steps take about 100 ms, so
    // the limit of 3000 ms only keeps a stalled window from hanging the test.
    int steps = 0;
    const Uint64 begin = SDL_GetTicks64();
    while (steps < 6 && SDL_GetTicks64() - begin < 3000) steps += window.Frame(world);
    EXPECT_GE(steps, 6);
    // The engine's own counter must agree, so no step goes unreported by Frame.
    EXPECT_EQ(world.GetTime().frameCount - start, static_cast<uint64_t>(steps));
    EXPECT_NEAR(world.GetTime().unscaledDeltaTime, 1.0f / 60.0f, 1e-6f) << "every step is exactly 1/60 s";
}

TEST_F(WindowTest, TheFirstShownFrameLogsHowLongStartingTook) {
    Open(640, 360);
    // Capturing starts after Open, so only lines logged by the two Render calls are counted.
    engine::Log::Capture log;
    window.Render(world);
    window.Render(world);
    ASSERT_EQ(log.Count(), 1u) << "once, for the first frame only";
    const std::string line = log.Lines().front();
    const std::string prefix = "First frame after ", suffix = " ms";
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    // Makes sure there is something between prefix and suffix before the lengths are subtracted;
    // from "First frame after 12 ms" the number left is "12".
    ASSERT_GT(line.size(), prefix.size() + suffix.size()) << line;
    ASSERT_EQ(line.substr(line.size() - suffix.size()), suffix) << line;
    const std::string number = line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());
    // Digits only, so that stol below cannot throw on other text.
    ASSERT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << line;
    // Measured from the start of this test process, which has run this test's set-up at least.
    EXPECT_GE(std::stol(number), 1) << line;
}

TEST_F(WindowTest, ClosingTheWindowQuitsTheGame) {
    Open(640, 360);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window.PumpEvents(world);
    EXPECT_TRUE(world.QuitRequested());
    // Focus is lost as part of quitting, although no focus event was pushed.
    EXPECT_FALSE(world.HasFocus()) << "the focus-lost hooks ran first";
}

TEST_F(WindowTest, F11TogglesFullScreen) {
    Open(640, 360);
    ASSERT_FALSE(window.IsFullscreen());
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    f11.key.windowID = SDL_GetWindowID(window.Handle());
    SDL_PushEvent(&f11);
    window.PumpEvents(world);
    EXPECT_TRUE(window.IsFullscreen());
    // SDL copies a pushed event into its queue, so the same one can be sent again. No key release
    // is sent in between.
    SDL_PushEvent(&f11);
    window.PumpEvents(world);
    EXPECT_FALSE(window.IsFullscreen());
}

TEST_F(WindowTest, TheWheelKeysAndAFreeMouseReachTheGameThroughTheWindow) {
    Open(1000, 1000);
    const Uint32 id = SDL_GetWindowID(window.Handle());
    const Vec2 overButton = window.Box().WorldToOutput({40, 150});
    const Vec2 overList = window.Box().WorldToOutput({620, 20});
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = id;
    move.motion.x = static_cast<int>(overButton.x);
    move.motion.y = static_cast<int>(overButton.y);
    SDL_PushEvent(&move);
    // The wheel event carries its own mouse position over the list, while the pointer was last
    // moved over the button. The list must scroll and the hover must stay on the button.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = id;
    wheel.wheel.y = -1;
    wheel.wheel.preciseY = -1.0f;
    wheel.wheel.mouseX = static_cast<int>(overList.x);
    wheel.wheel.mouseY = static_cast<int>(overList.y);
    SDL_PushEvent(&wheel);
    const engine::SceneObject* list = world.Find("Canvas/List");
    ASSERT_NE(list, nullptr);
    // Read before PumpEvents, since both queued events are handled there.
    const float before = list->GetComponent<engine::ScrollView>()->NormalizedPosition().y;
    window.PumpEvents(world);
    const engine::SceneObject* button = world.Find("Canvas/Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(world.HoveredObject(), button);
    EXPECT_LT(list->GetComponent<engine::ScrollView>()->NormalizedPosition().y, before - 0.01f) << "scrolled down";

    // The shortcut is added only now, so the press counted below can come only from Return, which
    // stands for Submit.
    world.Find("Canvas/Button")->AddComponent<engine::ButtonShortcut>()->action = engine::InputAction::Submit;
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.windowID = id;
    enter.key.keysym.sym = SDLK_RETURN;
    enter.key.keysym.scancode = SDL_SCANCODE_RETURN;
    SDL_PushEvent(&enter);
    window.PumpEvents(world);
    EXPECT_EQ(button->GetComponent<engine::Text>()->text, "Pressed 1") << "Return pressed the button";
}
