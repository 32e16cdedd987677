// The breakfast house started directly, as the window's scene option does:
// the target popup shows, the head-up display counts down, pause and resume
// work through the buttons and the end decision is reached.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "level/GamingInterfaceController.h"
#include "level/LevelLibrary.h"
#include "persistence/GameProgressSavor.h"
#include "scenes/BreakFastResScene.h"
#include "world/GameTestWorld.h"

namespace {

// Plays the breakfast scene without a window, from load to the end decision, by advancing the
// engine's time and tapping objects found by path. Each test gets its own temporary folder for
// preferences and progress, and the state held in statics is reset before the engine is created.
// The tests load the scene by the name registered in SetUp, run time forward, then compare popups,
// counter text and time scale with what a player would see. Teardown drops the engine first, while
// the progress store and the other shared state are still there.
class BreakfastLevelScenario : public testsupport::GameTestWorld {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "shortorder-breakfast-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so pattern holds the real folder name only after
        // this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        engine::ResetPlatformServices();
        engine::Log::SetEcho(false);
        engine::DevicePreferences::ResetForTests(folder);
        GameEventController::ClearAllSubscriptions();
        GameConstentController::ResetForTests();
        AdsManager::ResetForTests();
        ASSERT_NE(GameProgressSavor::CreateForTests(folder), nullptr);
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
        // The error_code overload keeps a failed delete from throwing out of the teardown.
        std::filesystem::remove_all(folder, ignored);
    }

    // A missing object reads the same as a hidden one, so a false result alone does not prove that
    // the path is right.
    bool Shown(const std::string& path) const {
        engine::SceneObject* object = world->Find("Canvas/" + path);
        return object && object->ActiveInHierarchy();
    }
    std::string Counter() const {
        engine::SceneObject* object = world->Find("Canvas/HUD/LimitCounter/Text");
        return object ? object->GetComponent<engine::Text>()->text : "";
    }
    void Tap(const std::string& path) { world->TapObject(world->Find("Canvas/" + path)); }

    std::string folder;
    std::unique_ptr<engine::Engine> world;
};

TEST_F(BreakfastLevelScenario, StartedDirectlyItPlaysItsFirstLevelToTheEndDecision) {
    const SubLevels* first = LevelLibrary::Instance().Find("BreakFastRes", 1, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_GT(first->levelTime, 1.0f);
    // The cast drops any fraction, so 45.5 would be expected on the counter as 45.
    const int seconds = static_cast<int>(first->levelTime);

    ASSERT_TRUE(world->LoadSceneNow("BreakFastRes"));
    world->Step(1.0f / 60.0f);
    EXPECT_EQ(GameConstentController::CurrentLevel, first);  // the scene's own level is now the current one
    EXPECT_TRUE(Shown("TargetPopUp"));
    EXPECT_EQ(world->TimeScale(), 0.0f);
    EXPECT_EQ(Counter(), std::to_string(seconds));

    world->RunFor(3.2f);
    EXPECT_FALSE(Shown("TargetPopUp"));
    world->RunFor(1.0f);
    // About 4.2 seconds have run but only one is gone from the counter: the countdown waits for
    // the target popup to leave.
    EXPECT_EQ(Counter(), std::to_string(seconds - 1));

    // A fresh install's first level is guided: the pause button lies under the
    // guidance mask, and Back (which passes the mask) pauses.
    Tap("HUD/PauseButton");
    world->RunFor(0.5f);
    EXPECT_FALSE(Shown("PausePopUp"));
    world->KeyDown(engine::Key::Escape);
    world->RunFor(2.0f);
    EXPECT_TRUE(Shown("PausePopUp"));
    EXPECT_EQ(world->TimeScale(), 0.0f);
    const std::string paused = Counter();
    world->RunFor(3.0f);
    // A countdown still running would have lost about three in this time.
    EXPECT_EQ(Counter(), paused);
    Tap("PausePopUp/ResumeButton");
    world->RunFor(1.0f);
    EXPECT_FALSE(Shown("PausePopUp"));
    EXPECT_EQ(world->TimeScale(), 1.0f);

    // Part of the time was already played before and after the pause, so running the full length
    // again is sure to pass zero.
    world->RunFor(static_cast<float>(seconds));
    EXPECT_EQ(Counter(), "0");
    // Nothing was served, so the end decision offers more time.
    EXPECT_TRUE(Shown("OfferPopUp"));
    EXPECT_FALSE(Shown("WinPopUp"));
    ASSERT_NE(GamingInterfaceController::instance, nullptr);
    EXPECT_TRUE(GamingInterfaceController::instance->timeUp);
}

TEST_F(BreakfastLevelScenario, AChosenLevelReplacesTheScenesOwnLevel) {
    const SubLevels* chosen = LevelLibrary::Instance().Find("BreakFastRes", 1, 2);
    ASSERT_NE(chosen, nullptr);
    // Set before the load, because the scene picks its level while starting.
    GameConstentController::CurrentLevel = chosen;
    ASSERT_TRUE(world->LoadSceneNow("BreakFastRes"));
    world->Step(1.0f / 60.0f);
    ASSERT_NE(GamingInterfaceController::instance, nullptr);
    EXPECT_EQ(GamingInterfaceController::instance->liveTableLevel, chosen);
    EXPECT_EQ(GamingInterfaceController::instance->subStageNo, 2);
    EXPECT_EQ(Counter(), std::to_string(static_cast<int>(chosen->levelTime)));
}

}  // namespace
