#pragma once
// A fresh player for booster tests: platform services, device preferences
// and a progress store in a temporary folder, the play state, the event hub
// and the booster switches at their process-start values, and an engine.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformServices.h"
#include "events/GameEventController.h"
#include "model/TaskType.h"
#include "persistence/GameProgressSavor.h"
#include "support/TempFolder.h"
#include "world/GameTestWorld.h"

namespace boostertest {

class BoosterTest : public testsupport::GameTestWorld {
protected:
    using GBC = GameBoosterController;
    using GBM = GameBusinessModel;
    using GCC = GameConstentController;

    void SetUp() override {
        engine::ResetPlatformServices();
        engine::Log::SetEcho(false);
        engine::DevicePreferences::ResetForTests(folder.Path());
        GameEventController::ClearAllSubscriptions();
        GCC::ResetForTests();
        GBC::ResetForTests();
        AdsManager::ResetForTests();
        ASSERT_NE(GameProgressSavor::CreateForTests(folder.Path()), nullptr);
        world = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        world.reset();
        GameProgressSavor::DestroyForTests();
        engine::DevicePreferences::ResetForTests("");
        GameEventController::ClearAllSubscriptions();
        GCC::ResetForTests();
        GBC::ResetForTests();
        engine::ResetPlatformServices();
    }
    void StartOver() {
        TearDown();
        SetUp();
    }

    // The player's level on the first map.
    static void SetMapLevel(int level) { GBM::Set_Int_PreferenceValue(GCC::MapLevelKey(GCC::mapOneName), level); }
    // Makes `type` one of today's tasks (they count from level 10 on).
    static void TodaysTask(TaskType type) {
        if (GBM::IntroLevelMap1() < 10) SetMapLevel(10);
        engine::DevicePreferences::SetInt(TaskTypeName(type), 1);
    }
    static int Task(TaskType type) { return GBM::Get_Int_PreferenceValue(GCC::DailyAgendaKey(type), 0); }
    static int Achievement(InsideGameRewardOnCompletingGoals kind) {
        return GBM::Get_Int_PreferenceValue(GCC::AchievementKey(kind), 0);
    }
    static void SetGems(int gems) { GBM::HardCurrencyGems(gems - GBM::HardCurrencyGems()); }

    TempFolder folder;
    std::unique_ptr<engine::Engine> world;
};

}  // namespace boostertest
