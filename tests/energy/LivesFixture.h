#pragma once
// A fresh world for the lives tests: an engine stepped in whole seconds, a
// device clock that follows the engine's real time (and can jump, as when
// the app stays closed), device preferences and a progress store in a
// temporary folder, and clean play state, events and ad façade.
#include "support/TempFolder.h"
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "energy/GameLivesController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformServices.h"
#include "events/GameEventController.h"
#include "persistence/GameProgressSavor.h"
#include "world/GameTestWorld.h"

namespace livestest {

using engine::DateTime;
using GBM = GameBusinessModel;

class LivesTest : public testsupport::GameTestWorld {
protected:
    static inline const DateTime kStart{2026, 12, 23, 10, 0, 0};

    void SetUp() override {
        testsupport::ResetGameWorld();
        engine::DevicePreferences::ResetForTests(folder.Path());
        engine::DevicePreferences::DeleteAll();
        store = GameProgressSavor::CreateForTests(folder.Path());
        ASSERT_NE(store, nullptr);
        world = std::make_unique<engine::Engine>();
        engine::Engine* w = world.get();
        engine::Clock::SetSource([w] { return kStart.AddSeconds(w->GetTime().unscaledTime); });
    }

    void TearDown() override {
        engine::Clock::Reset();
        world.reset();
        GameProgressSavor::DestroyForTests();
        testsupport::ResetGameWorld();
    }

    // Back to a new player, for each row of a table of cases.
    void StartOver() {
        TearDown();
        SetUp();
    }

    // Real time in frames of a quarter second: exact in binary, so the
    // clocks land on whole seconds.
    void Seconds(int count) {
        for (int i = 0; i < 4 * count; ++i) world->Step(0.25f);
    }

    // A frame that takes no time: displays copy the manager's texts in the
    // frame after the manager's second ticked.
    void NextFrame() { world->Step(0.0f); }

    // Starts the app's lives manager and lets it run its first step (it
    // waits for the progress store's first frame).
    GameLivesController* OpenApp() {
        engine::SceneObject* object = world->CreateObject("GameLivesController");
        object->AddComponent<GameLivesController>();
        world->Step(0.0f);
        world->Step(0.0f);
        return GameLivesController::instance;
    }

    // The app is closed: the manager goes with it; nothing runs.
    void CloseApp() {
        world->SetFocus(false);
        if (GameLivesController::instance) world->Destroy(GameLivesController::instance->Owner());
        world->Step(0.0f);
        world->SetFocus(true);
    }

    // The device clock jumps (the app closed for a while, or the player set it).
    static void ClockJumps(double seconds) { engine::Clock::Advance(seconds); }

    static std::string LifeDue() {
        return engine::DevicePreferences::GetString(GameLivesController::TimeToStartMakingEnergyKey, "");
    }
    static bool HasLifeDue() { return engine::DevicePreferences::HasKey(GameLivesController::TimeToStartMakingEnergyKey); }
    // Seconds from now to the stored due moment.
    static double SecondsToLifeDue() {
        DateTime due;
        if (!DateTime::TryParseRoundTrip(LifeDue(), due)) return -1e9;
        return due - engine::Clock::Now();
    }
    static double SecondsOfUnlimitedLeft() {
        DateTime end;
        if (!DateTime::TryParseRoundTrip(
                GBM::Get_String_PreferenceValue(GameLivesController::UnlimitedEnergyTimeStartKey, ""), end))
            return -1e9;
        return end - engine::Clock::Now();
    }
    static std::string Display() {
        return GameLivesController::instance ? GameLivesController::instance->timerOfEnergyFill : "<no manager>";
    }

    TempFolder folder;
    GameProgressSavor* store = nullptr;
    std::unique_ptr<engine::Engine> world;
};

}  // namespace livestest
