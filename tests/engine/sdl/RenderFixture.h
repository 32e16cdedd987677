/*
 * Builds the world that the drawing tests run in and reads colours back from what was drawn. SetUp
 * writes SVG files into a folder of its own, points SHORTORDER_ASSET_DIR at it and only then makes
 * the engine, while TearDown undoes this in reverse. A test adds objects with AddImage, renders
 * the engine into an OffscreenCanvas, and checks single pixels by passing the result of At to
 * Near.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/sdl/OffscreenCanvas.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteCatalog.h"
#include "support/EngineTestWorld.h"

namespace rendertest {

// A fresh engine drawing into memory, with a private sprite folder holding
// a few flat test sprites:
//   t/white   100x100 white square
//   t/halves  100x100 red left half, blue right half
//   t/bands   100x100 red top half, blue bottom half
//   t/broken  a file that is no SVG at all
class RenderTest : public testsupport::EngineTestWorld {
protected:
    // One SdlSystem serves a whole suite. GoogleTest runs suites one after another, so the shared
    // static pointer is deleted and cleared before the next suite sets it.
    static void SetUpTestSuite() { sdl_ = new engine::SdlSystem(false); }
    static void TearDownTestSuite() {
        delete sdl_;
        sdl_ = nullptr;
    }

    void SetUp() override {
        // A fatal assertion leaves SetUp at once, and GoogleTest then skips the test body, so no
        // test draws without SDL.
        ASSERT_TRUE(sdl_->Ok()) << sdl_->Error();
        folder_ = std::filesystem::temp_directory_path() /
                  ("shortorder-render-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id and test name may have left behind.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "sprites" / "t");
        Write("t/white", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect width="100" height="100" fill="#FFFFFF"/></svg>)");
        Write("t/halves", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect width="50" height="100" fill="#FF0000"/><rect x="50" width="50" height="100" fill="#0000FF"/></svg>)");
        Write("t/bands", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect width="100" height="50" fill="#FF0000"/><rect y="50" width="100" height="50" fill="#0000FF"/></svg>)");
        std::ofstream(folder_ / "sprites" / "t" / "broken.svg") << "this is not a picture";
        const char* previous = std::getenv("SHORTORDER_ASSET_DIR");
        previousAssets_ = previous ? previous : "";
        // Kept apart from the text, because a variable set to nothing and one not set at all must
        // be restored differently.
        hadAssets_ = previous != nullptr;
        setenv("SHORTORDER_ASSET_DIR", folder_.c_str(), 1);
        engine::SpriteCatalog::ClearCache();
        world = std::make_unique<engine::Engine>();
        scene = world->CreateObject("Canvas");
        scene->size = {1920, 1080};
    }

    void TearDown() override {
        // The engine goes first, while the folder and the variable it was made under still exist.
        world.reset();
        if (hadAssets_) setenv("SHORTORDER_ASSET_DIR", previousAssets_.c_str(), 1);
        else unsetenv("SHORTORDER_ASSET_DIR");
        engine::SpriteCatalog::ClearCache();
        std::filesystem::remove_all(folder_);
    }

    void Write(const std::string& sprite, const std::string& svg) {
        std::ofstream(folder_ / "sprites" / (sprite + ".svg")) << svg;
    }

    // An image object under the canvas: centre at world `position`.
    engine::Image* AddImage(const std::string& name, engine::Vec2 position, engine::Vec2 size,
                            const std::string& sprite, engine::Color color = engine::Color::White(),
                            engine::SceneObject* parent = nullptr) {
        engine::SceneObject* object = world->CreateObject(name, parent ? parent : scene);
        object->localPosition = position;
        object->size = size;
        auto* image = object->AddComponent<engine::Image>();
        image->sprite = sprite;
        image->color = color;
        return image;
    }

    // The pixel of `canvas` over the world point, through its letterbox.
    static engine::Color At(const engine::OffscreenCanvas& canvas, engine::Vec2 world) {
        // Floor, not a plain cast, picks the pixel: a cast would turn -0.5 into column 0, although
        // that point lies outside the output.
        const engine::Vec2 out = canvas.Box().WorldToOutput(world);
        return canvas.PixelAt(static_cast<int>(std::floor(out.x)), static_cast<int>(std::floor(out.y)));
    }

    // Compares red, green and blue but not alpha. The largest single difference decides, and the
    // default 0.04 allows about 10 of 255 steps.
    static ::testing::AssertionResult Near(const engine::Color& actual, const char* hex, float tolerance = 0.04f) {
        const engine::Color want = engine::Color::FromHex(hex);
        const float d = std::max({std::fabs(actual.r - want.r), std::fabs(actual.g - want.g),
                                  std::fabs(actual.b - want.b)});
        if (d <= tolerance) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "colour (" << actual.r * 255 << ", " << actual.g * 255 << ", "
                                             << actual.b * 255 << ") is not " << hex;
    }

    std::unique_ptr<engine::Engine> world;
    // Owned by `world`, so it dangles as soon as that engine is replaced or reset.
    engine::SceneObject* scene = nullptr;

private:
    static inline engine::SdlSystem* sdl_ = nullptr;
    std::filesystem::path folder_;
    std::string previousAssets_;
    bool hadAssets_ = false;
};

}  // namespace rendertest
