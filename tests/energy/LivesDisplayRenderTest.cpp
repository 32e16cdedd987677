// The lives counter and its popup drawn into memory: every sprite comes from
// its own file, the heart is drawn where the counter stands, and the popup's
// backdrop darkens the screen behind it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "energy/LivesFixture.h"
#include "engine/sdl/OffscreenCanvas.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/ui/Image.h"
#include "scenes/LivesDisplay.h"
#include "scenes/MenuWidgets.h"

namespace livestest {
namespace {

class LivesDisplayRender : public LivesTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(sdl.Ok()) << sdl.Error();
        LivesTest::SetUp();
        world->RegisterScene("TestMenu", [](engine::Scene&) {
            engine::HookBatch batch;
            engine::SceneObject* canvas = menuwidgets::Canvas();
            menuwidgets::Picture("Background", canvas, engine::Vec2{0.0f, 0.0f}, engine::Vec2{1920.0f, 1080.0f},
                                 "lives/popup_panel");
            BuildLivesDisplay(*canvas, engine::Vec2{-700.0f, 450.0f});
        });
    }

    void Draw(const char* stage) {
        canvas.Render(*world);
        EXPECT_EQ(canvas.Scene().LastStats().placeholders, 0) << stage;
        // LIVES_RENDER_DIR=<folder> keeps each stage as a picture to look at.
        if (const char* dir = std::getenv("LIVES_RENDER_DIR")) {
            std::string error;
            canvas.SavePng(std::string(dir) + "/" + stage + ".png", error);
        }
    }
    // The canvas pixel of a world point.
    engine::Color At(engine::Vec2 world) const {
        return canvas.PixelAt(static_cast<int>(960.0f + world.x), static_cast<int>(540.0f - world.y));
    }
    static float Brightness(engine::Color c) { return c.r + c.g + c.b; }

    engine::SdlSystem sdl{false};
    engine::OffscreenCanvas canvas;
};

TEST_F(LivesDisplayRender, TheCounterAndItsPopUpDrawFromRealSprites) {
    GBM::Lives(0);
    ASSERT_TRUE(world->LoadSceneNow("TestMenu"));
    Seconds(1);
    Draw("counter");
    // The heart's left side, clear of its number and its highlight.
    const engine::Color heart = At(engine::Vec2{-700.0f - 118.0f - 22.0f, 450.0f - 6.0f});
    EXPECT_GT(heart.r, 0.8f);
    EXPECT_LT(heart.g, 0.45f);
    const engine::Vec2 behind{600.0f, -400.0f};  // outside the popup's panel
    const float before = Brightness(At(behind));

    ASSERT_TRUE(world->TapObject(world->Find("Canvas/Lives/AddLives")));
    Seconds(1);
    Draw("popup");
    EXPECT_LT(Brightness(At(behind)), before * 0.7f);
}

}  // namespace
}  // namespace livestest
