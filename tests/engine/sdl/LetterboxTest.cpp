/*
 * Checks the arithmetic that fits a 1920x1080 canvas into an output of another size, and the clock
 * that turns real frame times into whole fixed steps. Points go from output pixels to canvas
 * pixels to world units, where the origin is the canvas centre and y points up. Everything is
 * plain calculation on known numbers, with no window opened.
 */
#include <gtest/gtest.h>

#include "engine/sdl/FixedStepClock.h"
#include "engine/sdl/Letterbox.h"

using engine::FixedStepClock;
using engine::Letterbox;
using engine::Vec2;

TEST(LetterboxTest, FitsTheCanvasCentredAndWhole) {
    struct Case {
        int w, h;
        float scale, offsetX, offsetY;
        int rectX, rectY, rectW, rectH;
    };
    const Case cases[] = {
        {1920, 1080, 1.0f, 0, 0, 0, 0, 1920, 1080},
        {1280, 720, 2.0f / 3.0f, 0, 0, 0, 0, 1280, 720},
        {1000, 1000, 1000.0f / 1920.0f, 0, 218.75f, 0, 218, 1000, 564},  // bars above and below
        {2560, 1080, 1.0f, 320, 0, 320, 0, 1920, 1080},                  // bars left and right
        {3840, 2160, 2.0f, 0, 0, 0, 0, 3840, 2160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // The scale is the smaller of w / 1920 and h / 1080, and the space left over is split
        // evenly. For 1000x1000 that is 0.5208, a canvas 562.5 high and bars of (1000 - 562.5) / 2
        // = 218.75.
        const Letterbox box = Letterbox::Fit(c.w, c.h);
        EXPECT_NEAR(box.scale, c.scale, 1e-6);
        EXPECT_NEAR(box.offsetX, c.offsetX, 1e-3);
        EXPECT_NEAR(box.offsetY, c.offsetY, 1e-3);
        int x, y, w, h;
        // The rectangle is widened to whole pixels so that it covers the canvas: 218.75 to 781.25
        // becomes 218 to 782, which is a height of 564.
        box.CanvasRect(x, y, w, h);
        EXPECT_EQ(x, c.rectX);
        EXPECT_EQ(y, c.rectY);
        EXPECT_EQ(w, c.rectW);
        EXPECT_EQ(h, c.rectH);
    }
}

TEST(LetterboxTest, OutputPointsMapToWorldAndBack) {
    const Letterbox box = Letterbox::Fit(1000, 1000);
    // The output's centre is the world origin; the canvas's top-left corner
    // sits at the top of the picture, below the bar.
    const Vec2 centre = box.OutputToWorld({500, 500});
    EXPECT_NEAR(centre.x, 0, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);
    const Vec2 corner = box.OutputToWorld({0, 218.75f});
    EXPECT_NEAR(corner.x, -960, 1e-3);
    EXPECT_NEAR(corner.y, 540, 1e-3);
    const Vec2 canvas = box.OutputToCanvas({1000, 781.25f});
    EXPECT_NEAR(canvas.x, 1920, 1e-3);
    EXPECT_NEAR(canvas.y, 1080, 1e-3);
    for (Vec2 world : {Vec2{0, 0}, Vec2{-960, 540}, Vec2{123.5f, -321.25f}}) {
        const Vec2 back = box.OutputToWorld(box.WorldToOutput(world));
        EXPECT_NEAR(back.x, world.x, 1e-3);
        EXPECT_NEAR(back.y, world.y, 1e-3);
    }
}

TEST(LetterboxTest, MinimisedOutputStaysFinite) {
    // A scale of 0 would make the way back to the world a division by zero, so it has to stay
    // positive even with no output at all.
    const Letterbox box = Letterbox::Fit(0, 0);
    EXPECT_GT(box.scale, 0.0f);
    const Vec2 p = box.OutputToWorld({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(FixedStepClockTest, RunsWholeStepsAndCatchesUpOnlyAFew) {
    struct Case {
        const char* name;
        std::vector<double> frames;  // real seconds between window frames
        std::vector<int> steps;      // steps each one runs
    };
    const double s = FixedStepClock::kStep;
    // In the 144 Hz case each frame adds 60 / 144 = 0.417 of a step. The sums are 0.417, 0.833 and
    // 1.25, which runs one step and keeps 0.25, then 0.667 and 1.083, which runs another. The 5 s
    // stall is cut to the maximum and its remainder dropped, and the negative frame leaves no
    // debt, so the frame after each runs one step.
    const Case cases[] = {
        {"one step per 60 Hz frame", {s, s, s}, {1, 1, 1}},
        {"a 144 Hz screen steps every few frames", {1 / 144.0, 1 / 144.0, 1 / 144.0, 1 / 144.0, 1 / 144.0},
         {0, 0, 1, 0, 1}},
        {"a 30 Hz frame runs two", {2 * s, 2 * s}, {2, 2}},
        {"a long stall is dropped after a few", {5.0, s}, {FixedStepClock::kMaxSteps, 1}},
        {"time never runs backwards", {-1.0, s}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new clock for each case, since time left over from one would shift the step counts of
        // the next.
        FixedStepClock clock;
        for (size_t i = 0; i < c.frames.size(); ++i) EXPECT_EQ(clock.Advance(c.frames[i]), c.steps[i]) << "frame " << i;
    }
}
