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
#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SilentAudio.h"
#include "engine/ui/Text.h"
#include "persistence/GameProgressSavor.h"
#include "scenes/ShellScenes.h"
#include "support/TempFolder.h"
#include "world/GameTestWorld.h"

namespace startuptest {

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
