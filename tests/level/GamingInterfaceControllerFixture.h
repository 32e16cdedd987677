#pragma once
// A level scene with only the head-up display, the popups and the level
// controller (no kitchen, no customers), over a fresh progress store, so the
// controller's own behaviour can be driven by taps and game events.
#include "support/TempFolder.h"
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "level/GamingInterfaceController.h"
#include "persistence/GameProgressSavor.h"
#include "scenes/LevelHud.h"
#include "world/GameTestWorld.h"

namespace leveltest {

// A timed level of `seconds` with a coins target.
inline SubLevels TimedLevel(float seconds, int coins, int sideTarget = 0) {
    SubLevels level;
    level.levelTime = seconds;
    level.coins = coins;
    level.sideTarget = sideTarget;
    level.levelNo = 4;
    level.subLevelNo = 2;
    level.tableNo = 1;
    level.customerDataList.resize(5);
    return level;
}

// A customer-count level with `customers` customers and a dishes target.
inline SubLevels CustomerLevel(int customers, int dishes) {
    SubLevels level;
    level.levelTime = 0.0f;
    level.dishes = dishes;
    level.levelNo = 7;
    level.subLevelNo = 1;
    level.tableNo = 1;
    level.customerDataList.resize(static_cast<size_t>(customers));
    return level;
}

class LevelControllerTest : public testsupport::GameTestWorld {
protected:
    static constexpr const char* kScene = "TestLevel";
    // Real seconds from the first frame until the target popup has left and play runs.
    static constexpr float kTargetPopUpSeconds = 3.2f;

    void SetUp() override {
        testsupport::ResetGameWorld();
        engine::DevicePreferences::ResetForTests(folder.Path());
        store = GameProgressSavor::CreateForTests(folder.Path());
        ASSERT_NE(store, nullptr);
        world = std::make_unique<engine::Engine>();
        world->RegisterScene(kScene, [](engine::Scene& scene) {
            engine::HookBatch batch;
            engine::SceneObject* canvas = engine::Engine::Current().CreateObject("Canvas", &scene.Root());
            canvas->size = {1920.0f, 1080.0f};
            auto* controller = engine::Engine::Current()
                                   .CreateObject("GameController", canvas)
                                   ->AddComponent<GamingInterfaceController>();
            BuildLevelHud(*canvas, *controller);
        });
    }

    void TearDown() override {
        world.reset();
        GameProgressSavor::DestroyForTests();
        testsupport::ResetGameWorld();
    }

    // Plays `level` as if level selection had chosen it.
    void Start(const SubLevels& chosen) {
        level = chosen;
        GameConstentController::CurrentLevel = &level;
        ASSERT_TRUE(world->LoadSceneNow(kScene));
        controller = GamingInterfaceController::instance;
        ASSERT_NE(controller, nullptr);
    }
    // Starts and lets the target popup come and go.
    void StartPlaying(const SubLevels& chosen) {
        Start(chosen);
        Seconds(kTargetPopUpSeconds);
        ASSERT_FALSE(Object("TargetPopUp")->ActiveSelf());
        ASSERT_EQ(world->TimeScale(), 1.0f);
    }

    void Frame(float dt = 1.0f / 60.0f) { world->Step(dt); }
    void Seconds(float s) { world->RunFor(s); }

    engine::SceneObject* Object(const std::string& pathUnderCanvas) const {
        engine::SceneObject* found = world->Find("Canvas/" + pathUnderCanvas);
        EXPECT_NE(found, nullptr) << pathUnderCanvas;
        return found;
    }
    bool Shown(const std::string& pathUnderCanvas) const {
        engine::SceneObject* found = Object(pathUnderCanvas);
        return found && found->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& pathUnderCanvas) const {
        engine::SceneObject* found = Object(pathUnderCanvas);
        auto* text = found ? found->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text>";
    }
    std::string SpriteOf(const std::string& pathUnderCanvas) const {
        engine::SceneObject* found = Object(pathUnderCanvas);
        auto* image = found ? found->GetComponent<engine::Image>() : nullptr;
        return image ? image->sprite : "<no image>";
    }
    // A player's tap on the middle of the object, through the input path.
    void Tap(const std::string& pathUnderCanvas) {
        engine::SceneObject* target = Object(pathUnderCanvas);
        ASSERT_NE(target, nullptr);
        world->TapObject(target);
    }

    TempFolder folder;
    GameProgressSavor* store = nullptr;
    std::unique_ptr<engine::Engine> world;
    SubLevels level;
    GamingInterfaceController* controller = nullptr;
};

}  // namespace leveltest
