// The breakfast level drawn into memory at each stage a player sees: every
// head-up display and popup sprite exists (no placeholder is drawn), the
// backdrop darkens the restaurant while a popup is up, and the pause button
// is drawn where the player taps it.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/sdl/OffscreenCanvas.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlSystem.h"
#include "events/GameEventController.h"
#include "model/SubLevels.h"
#include "persistence/GameProgressSavor.h"
#include "scenes/BreakFastResScene.h"
#include "world/GameTestWorld.h"

namespace {

class LevelHudRender : public testsupport::GameTestWorld {
protected:
    void SetUp() override {
        ASSERT_TRUE(sdl.Ok()) << sdl.Error();
        std::string pattern = (std::filesystem::temp_directory_path() / "shortorder-hudrender-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        engine::ResetPlatformServices();
        engine::Log::SetEcho(false);
        engine::DevicePreferences::ResetForTests(folder);
        GameEventController::ClearAllSubscriptions();
        GameConstentController::ResetForTests();
        AdsManager::ResetForTests();
        ASSERT_NE(GameProgressSavor::CreateForTests(folder), nullptr);
        // Far enough on the first map for the cupcake and candy buttons.
        GameBusinessModel::Set_Int_PreferenceValue(GameConstentController::MapLevelKey("Hometown_Map"), 14);
        world = std::make_unique<engine::Engine>();
        RegisterBreakFastResScene(*world);
    }
    void TearDown() override {
        world.reset();
        GameProgressSavor::DestroyForTests();
        engine::DevicePreferences::ResetForTests("");
        GameEventController::ClearAllSubscriptions();
        GameConstentController::ResetForTests();
        engine::ResetPlatformServices();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Draws a frame; every sprite drawn must have come from its own file.
    void Draw() {
        canvas.Render(*world);
        EXPECT_EQ(canvas.Scene().LastStats().placeholders, 0);
    }
    static float Brightness(engine::Color c) { return c.r + c.g + c.b; }

    engine::SdlSystem sdl{false};
    engine::OffscreenCanvas canvas;
    std::string folder;
    std::unique_ptr<engine::Engine> world;
};

TEST_F(LevelHudRender, EveryStageDrawsFromRealSprites) {
    SubLevels level;  // with a side target, so its icon is drawn too
    level.levelTime = 20.0f;
    level.coins = 40;
    level.sideTarget = 3;
    level.levelNo = 3;  // a level whose first play is not guided, so nothing dims the wall
    level.subLevelNo = 1;
    level.tableNo = 1;
    level.customerDataList.resize(4);
    GameConstentController::CurrentLevel = &level;
    ASSERT_TRUE(world->LoadSceneNow("BreakFastRes"));
    ASSERT_TRUE(canvas.Ok()) << canvas.Error();

    const int wallX = 100, wallY = 300;                  // a patch of wall, canvas pixels
    const int pauseX = 960 + 850, pauseY = 540 - 470;    // the pause button's centre

    world->RunFor(1.2f);  // the target popup is in
    Draw();
    const float dimmedWall = Brightness(canvas.PixelAt(wallX, wallY));

    world->RunFor(2.5f);  // playing
    Draw();
    const float wall = Brightness(canvas.PixelAt(wallX, wallY));
    EXPECT_LT(dimmedWall, wall * 0.6f);
    const engine::Color pause = canvas.PixelAt(pauseX, pauseY);
    EXPECT_GT(pause.r, 0.9f);  // the orange face of the button
    EXPECT_LT(pause.b, 0.3f);

    ASSERT_TRUE(world->TapObject(world->Find("Canvas/HUD/PauseButton")));
    world->RunFor(1.0f);
    Draw();
    EXPECT_LT(Brightness(canvas.PixelAt(wallX, wallY)), wall * 0.6f);

    ASSERT_TRUE(world->TapObject(world->Find("Canvas/PausePopUp/ResumeButton")));
    world->RunFor(25.0f);  // to the end decision
    Draw();
    EXPECT_TRUE(world->Find("Canvas/OfferPopUp")->ActiveInHierarchy());
}

}  // namespace
