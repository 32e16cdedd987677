#pragma once
// A map with the daily bonus and the day-to-day tasks panels, as the stand-in
// map builds them: an engine, a device clock that follows the engine's real
// time from a fixed moment (and jumps when the player sets it or the app
// stays closed), device preferences and a progress store in a temporary
// folder, and the lives manager (day 0 gives unlimited energy).
#include "support/TempFolder.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "daily/DailyBonusManager.h"
#include "daily/DaytoDayTasksCoordinator.h"
#include "economy/GameBusinessModel.h"
#include "energy/GameLivesController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/DevicePreferences.h"
#include "persistence/GameProgressSavor.h"
#include "scenes/DailyBonusPanel.h"
#include "scenes/DailyTasksPanel.h"
#include "scenes/MenuWidgets.h"
#include "world/GameTestWorld.h"

namespace dailytest {

using engine::DateTime;
using GBM = GameBusinessModel;

constexpr double kHour = 3600.0;

class DailyTest : public testsupport::GameTestWorld {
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

    void StartOver() {
        TearDown();
        SetUp();
    }

    // The map opens: both panels, their map buttons and the lives manager;
    // the managers start once the progress store has read its files.
    void OpenMap() {
        {
            engine::HookBatch batch;
            world->CreateObject("GameLivesController")->AddComponent<GameLivesController>();
            canvas = menuwidgets::Canvas();
            bonusButton = menuwidgets::SpriteButton("DailyBonusButton", canvas, {}, {130.0f, 130.0f}, "menu/button_round");
            tasksButton = menuwidgets::SpriteButton("DailyTasksButton", canvas, {}, {130.0f, 130.0f}, "menu/button_round");
            bonus = BuildDailyBonusPanel(*canvas, bonusButton);
            tasks = BuildDailyTasksPanel(*canvas, tasksButton);
        }
        for (int i = 0; i < 3; ++i) world->Step(0.0f);
        ASSERT_TRUE(bonus.Get() && bonus.Get()->IsReady());
        ASSERT_TRUE(tasks.Get() && tasks.Get()->IsReady());
    }

    // The app closes (the managers go with the map); the store stays in memory.
    void CloseMap() {
        if (canvas) world->Destroy(canvas);
        if (GameLivesController::instance) world->Destroy(GameLivesController::instance->Owner());
        world->Step(0.0f);
        canvas = nullptr;
    }

    // The app stays closed while the device clock moves by `hours`.
    void ReopenAfter(double hours) {
        CloseMap();
        engine::Clock::Advance(hours * kHour);
        OpenMap();
    }

    // Real time passes with the map open, in frames of a minute.
    void RunFor(double hours) {
        for (int i = 0; i < static_cast<int>(hours * 60.0); ++i) world->Step(60.0f);
    }

    DailyBonusManager& Bonus() { return *bonus.Get(); }
    DaytoDayTasksCoordinator& Tasks() { return *tasks.Get(); }
    engine::SceneObject* Find(const std::string& path) { return canvas ? canvas->Find(path) : nullptr; }
    bool Shown(const std::string& path) {
        engine::SceneObject* object = Find(path);
        return object && object->ActiveInHierarchy();
    }

    TempFolder folder;
    GameProgressSavor* store = nullptr;
    std::unique_ptr<engine::Engine> world;
    engine::SceneObject* canvas = nullptr;
    engine::Button* bonusButton = nullptr;
    engine::Button* tasksButton = nullptr;
    engine::Ref<DailyBonusManager> bonus;
    engine::Ref<DaytoDayTasksCoordinator> tasks;
};

}  // namespace dailytest
