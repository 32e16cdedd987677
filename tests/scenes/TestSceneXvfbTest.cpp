/*
 * Runs the game executable in a window on a virtual X server and judges it from outside, by its
 * exit code, screenshot and state dump. Both tests skip themselves without xvfb-run, then build
 * their command line with WindowCommand and keep their files in a temporary folder. The exit code
 * is checked before any file is read, so a failed run shows its output first.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "scenes/TestScenePoints.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/Surfaces.h"
#include "scenarios/BinaryRun.h"

using binaryrun::Quote;

namespace {

// The shell's "command -v" exits with 0 only when it finds the program.
bool HaveXvfb() { return binaryrun::Shell("command -v xvfb-run").exitCode == 0; }

// Allows 0.05 per channel, about 13 of 255 steps; alpha is not compared.
bool Near(const engine::Color& a, const char* hex, float tolerance = 0.05f) {
    const engine::Color b = engine::Color::FromHex(hex);
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// The game in a real X window (on a virtual X server): the window's own
// renderer draws, the screenshot is what the window shows. In a sanitizer
// build the leak report is off for this child only: the X11 GL driver and
// the desktop bus keep allocations until the process ends (the window code
// itself is leak-checked by WindowTest on the offscreen driver).
std::string WindowCommand(const binaryrun::TempFolder& folder, const std::string& extra) {
    // Dropping SDL_VIDEODRIVER keeps an inherited offscreen setting from bypassing the X server,
    // and dummy audio needs no sound device. Existing sanitizer options stay in front: "a=1"
    // becomes "a=1:detect_leaks=0", and an unset variable gives just "detect_leaks=0". The -a lets
    // xvfb-run find a free display number, so parallel runs do not collide.
    return "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
           "xvfb-run -a " + Quote(SHORTORDER_BINARY) +
           " --data-dir " + Quote(folder.File("data")) + " --scene TestScene --window-size 1000x1000 " + extra;
}

}  // namespace

TEST(XvfbWindowTest, WindowScreenshotShowsTheLetterboxedTestScene) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed, so there is no X server to open a window on";
    binaryrun::TempFolder folder("xvfb-shot");
    const auto run = binaryrun::Shell(WindowCommand(folder, "--seconds 0.3 --screenshot " + Quote(folder.File("shot.png"))));
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // Declared before the picture, so the picture is released while SDL is still up.
    engine::SdlSystem sdl(false);
    std::string error;
    engine::SurfacePtr picture = engine::LoadPicture(folder.File("shot.png"), error);
    ASSERT_TRUE(picture) << error;
    ASSERT_EQ(picture->w, 1000);
    ASSERT_EQ(picture->h, 1000);
    for (int y : {5, 200, 800, 995})
        EXPECT_TRUE(Near(engine::SurfacePixel(picture.get(), 500, y), "#000000")) << "bar row " << y;
    // There is no window object in this process, so the box is worked out again from the size
    // given by --window-size.
    const engine::Letterbox box = engine::Letterbox::Fit(1000, 1000);
    for (const auto& point : rendertest::kTestScenePoints) {
        const engine::Vec2 out = box.WorldToOutput(point.world);
        const engine::Color c = engine::SurfacePixel(picture.get(), static_cast<int>(out.x), static_cast<int>(out.y));
        EXPECT_TRUE(Near(c, point.hex)) << point.what << " at " << out.x << ", " << out.y << ": " << c.r * 255 << ", "
                                        << c.g * 255 << ", " << c.b * 255;
    }
}

TEST(XvfbWindowTest, ScenarioTapsTheButtonInTheWindow) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed, so there is no X server to open a window on";
    binaryrun::TempFolder folder("xvfb-script");
    // The first tap names the button, the second hits it by position: its world centre (40, 150),
    // counted from the top left of a 1920 by 1080 canvas, is 960 + 40 and 540 - 150.
    const std::string script = folder.Write("taps.scenario",
                                            "tap Canvas/Button\n"
                                            "wait 0.1\n"
                                            "tap 1000 390\n"
                                            "check object Canvas/Button text \"Pressed 2\"\n"
                                            "quit\n");
    const auto run = binaryrun::Shell(WindowCommand(folder, "--script " + Quote(script) + " --dump " +
                                                                Quote(folder.File("dump.json"))));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json dump = binaryrun::ReadJson(folder.File("dump.json"));
    const nlohmann::json* button = binaryrun::ObjectAt(dump, "Canvas/Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ((*button)["text"], "Pressed 2");
    EXPECT_FALSE(dump["hasFocus"].get<bool>()) << "quitting runs the focus-lost hooks";
}
