#pragma once
// The app from its first scene, headless: the loading screen, the main menu,
// the stand-in map and a stand-in breakfast table, on a fresh data folder.
// Restart() quits the app (it saves on the way out) and starts it again on
// the same folder with nothing kept in memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SilentAudio.h"
#include "engine/ui/Text.h"
#include "persistence/GameProgressSavor.h"
#include "progression/MapUserInterfaceHandler.h"
#include "progression/PopUpShowingManager.h"
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"
#include "scenes/ShellScenes.h"
#include "support/TempFolder.h"
#include "world/GameTestWorld.h"

namespace startuptest {

// The town map's start-up popups played as a player meets them: the daily
// bonus claimed and its reward collected (or closed when the day was
// claimed already), the chef's and the no-ads offers and the piggy bank
// offer closed, and
// the level list (always the last popup) closed by its close button once
// its input blocker is off. Steps `world` one frame at a time and returns
// false when the popups were not done within `limit` seconds; without a map
// popup queue in the scene it returns true at once.
struct StartUpPopUps {
    static constexpr float kFrame = 1.0f / 60.0f;
    static bool Shown(engine::Engine& world, const std::string& path) {
        engine::SceneObject* object = world.Find(path);
        return object && object->ActiveInHierarchy();
    }
    static bool Tap(engine::Engine& world, const std::string& path) {
        engine::SceneObject* object = world.Find(path);
        return object && object->ActiveInHierarchy() && world.TapObject(object);
    }
    static void Step(engine::Engine& world, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            world.Step(kFrame);
            if (auto* silent = engine::Audio::Silent()) silent->Advance(kFrame);
        }
    }
    // A popup the queue opens blocks input for a moment (up to 3 s here).
    static void WaitForInput(engine::Engine& world) {
        for (int i = 0; i < 180 && Shown(world, "Canvas/StopClicker"); ++i) Step(world, kFrame);
    }
    static bool PlayThrough(engine::Engine& world, bool closeLevelList = true, float limit = 20.0f) {
        PopUpShowingManager* queue = PopUpShowingManager::Instance;
        if (!queue) return true;
        engine::Ref<PopUpShowingManager> queueRef(queue);
        const std::string daily = "Canvas/DailyBonusPopUp/Panel/Claim";
        const std::string dailyClose = "Canvas/DailyBonusPopUp/Panel/Close";
        const std::string collect = "Canvas/RewardPopUp/CollectButton";
        // The offers of the map, closed without buying.
        const std::string offers[] = {"Canvas/MapBackdrop/ChefOffer/CloseButton",
                                      "Canvas/MapBackdrop/NoAdsOffer/CloseButton",
                                      "Canvas/MapBackdrop/PiggyBankOffer/CloseButton"};
        bool settled = false;
        for (float waited = 0.0f; waited < limit; waited += kFrame) {
            Step(world, kFrame);
            if (!queueRef) return true;  // the map is gone
            if (Shown(world, daily)) {
                Step(world, 0.6f);
                WaitForInput(world);
                Tap(world, daily);
                Step(world, 0.5f);
                Tap(world, collect);
                continue;
            }
            // A day already claimed (from the map's button) shows only its close button.
            if (Shown(world, dailyClose) && !Shown(world, daily)) {
                Step(world, 0.6f);
                WaitForInput(world);
                Tap(world, dailyClose);
                continue;
            }
            bool offered = false;
            for (const std::string& close : offers) {
                if (!Shown(world, close)) continue;
                offered = true;
                Step(world, 0.6f);
                WaitForInput(world);
                Tap(world, close);
            }
            if (offered) continue;
            // Every entry of the list has been handed out: the level list opens
            // 0.6 s after the last one, and the blocker lifts 1 s after that.
            const auto count = static_cast<int>(queueRef->aListOfPopUpToShow.size());
            if (queueRef->dialogueIndexNoToOpen < count) continue;
            auto* map = MapUserInterfaceHandler::instance;
            auto* list = map ? map->levelList.Get() : nullptr;
            const bool listOpen = list && list->IsOpen();
            if (Shown(world, "Canvas/StopClicker") || (list && !listOpen && !settled)) {
                if (list && !listOpen) settled = true;
                Step(world, 0.7f);
                continue;
            }
            if (listOpen && closeLevelList && !Tap(world, "Canvas/LevelList/Panel/CloseButton")) return false;
            Step(world, 0.5f);
            return true;
        }
        return false;
    }
};

class StartupTest : public testsupport::GameTestWorld {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        ASSERT_FALSE(folder.Path().empty());
        Start();
    }
    void TearDown() override { Quit(); }

    void Start() {
        testsupport::ResetGameWorld();
        engine::DataFolder::Set(folder.Path());
        engine::DevicePreferences::ResetForTests(folder.Path());
        if (mapTutorialSeen) MarkMapTutorialSeen();
        world = std::make_unique<engine::Engine>();
        RegisterShellScenes(*world);
        // The real table is another screen's business; this one only has to be there.
        world->RegisterScene(GameConstentController::Table_1, [](engine::Scene&) {
            engine::Engine::Current().CreateObject("StandInTable");
        });
        ASSERT_TRUE(world->LoadSceneNow(GameConstentController::loadingSceneName));
    }
    void Quit() {
        if (world) world->Quit();
        world.reset();
        testsupport::ResetGameWorld();
    }
    void Restart() {
        Quit();
        Start();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world->Step(kFrame);
            if (auto* silent = engine::Audio::Silent()) silent->Advance(kFrame);
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Steps until the scene is the one shown; the seconds it took, or -1
    // after `limit` seconds.
    float RunUntilScene(const std::string& name, float limit = 10.0f) {
        for (int frame = 1; frame <= static_cast<int>(limit * 60.0f); ++frame) {
            Frames(1);
            if (IsShowing(name)) return frame * kFrame;
        }
        return -1.0f;
    }
    bool IsShowing(const std::string& name) const {
        return world->ActiveScene() && world->ActiveScene()->Name() == name && world->LoadedScenes().size() == 1;
    }
    // From a fresh start to the main menu.
    void ReachMainMenu() { ASSERT_GT(RunUntilScene(GameConstentController::MainMenu_), 0.0f); }
    void Tap(const std::string& path) {
        engine::SceneObject* object = world->Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->ActiveInHierarchy()) << path;
        ASSERT_TRUE(world->TapObject(object)) << path;
    }
    bool Shown(const std::string& path) const {
        engine::SceneObject* object = world->Find(path);
        return object && object->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& path) const {
        engine::SceneObject* object = world->Find(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text at " + path + ">";
    }
    engine::SilentAudio& Audio() { return *engine::Audio::Silent(); }
    int Played(const std::string& clip) const {
        int n = 0;
        for (const auto& c : engine::Audio::Silent()->PlayedClips()) n += c == clip ? 1 : 0;
        return n;
    }

    // The map's start-up popups played through (StartUpPopUps), asserted done.
    void CloseStartUpPopUps(bool closeLevelList = true) {
        ASSERT_TRUE(StartUpPopUps::PlayThrough(*world, closeLevelList)) << "the map's start-up popups did not end";
    }

    // The map tutorial's play and booster sequences as a returning player
    // has them: every step shown, so the map answers every tap. The map
    // tutorial's own tests clear `mapTutorialSeen` in their constructor.
    static void MarkMapTutorialSeen() {
        for (const char* prefix : {"tutFireProof", "tutCombosExtender", "tutInstentMealCook", "tutTwiceCoins", "tutSelfServe"})
            for (int step = 0; step < 3; ++step) engine::DevicePreferences::SetInt(prefix + std::to_string(step), 1);
        for (int step = 0; step < 2; ++step) engine::DevicePreferences::SetInt("tutPlayButton" + std::to_string(step), 1);
    }

    bool mapTutorialSeen = true;
    TempFolder folder;
    std::unique_ptr<engine::Engine> world;
};

}  // namespace startuptest
