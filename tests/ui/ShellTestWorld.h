#pragma once
// A clean world for the sound, settings, language and menu tests: platform
// services reset, device preferences and the data folder in a temporary
// folder, the play state at its start values, a fresh silent audio device
// and a fresh engine. Restart() plays a quit and a new start of the app on
// the same data folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/MusicAndSoundsController.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/platform/Audio.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SilentAudio.h"
#include "persistence/GameProgressSavor.h"
#include "support/TempFolder.h"
#include "world/GameTestWorld.h"

namespace shelltest {

class ShellTest : public testsupport::GameTestWorld {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.Path().empty());
        StartApp();
    }
    void TearDown() override { QuitApp(); }

    void StartApp() {
        testsupport::ResetGameWorld();
        engine::DataFolder::Set(folder.Path());
        engine::DevicePreferences::ResetForTests(folder.Path());
        world = std::make_unique<engine::Engine>();
    }
    void QuitApp() {
        if (world) world->Quit();
        world.reset();
        testsupport::ResetGameWorld();
    }
    // The app closes (saving what it saves on quit) and starts again on the
    // same data folder, with nothing kept in memory.
    void Restart() {
        QuitApp();
        StartApp();
    }

    // The sound player on a persistent object, as the loading scene makes it.
    MusicAndSoundsController* MakeSoundPlayer() {
        engine::SceneObject* object = world->CreateObject("MusicAndSoundsController");
        return object->AddComponent<MusicAndSoundsController>();
    }

    engine::SilentAudio& Audio() {
        engine::SilentAudio* silent = engine::Audio::Silent();
        EXPECT_NE(silent, nullptr);
        return *silent;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(1.0f / 60.0f);
    }
    // Runs frames until `seconds` of real time have passed, letting one-shot
    // sounds run out as they would on a real device.
    void Seconds(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            world->Step(1.0f / 60.0f);
            if (auto* silent = engine::Audio::Silent()) silent->Advance(1.0 / 60.0);
        }
    }

    TempFolder folder;
    std::unique_ptr<engine::Engine> world;
};

}  // namespace shelltest
