#pragma once
// A clean world for economy tests: fresh platform services, device
// preferences and a progress store in a temporary folder, and the play state
// and flags of GameConstentController at their process-start values.
#include "support/TempFolder.h"
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "economy/GameConstentController.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/PlatformServices.h"
#include "persistence/GameProgressSavor.h"
#include "world/GameTestWorld.h"

namespace economytest {

class EconomyTest : public testsupport::GameTestWorld {
protected:
    void SetUp() override {
        engine::ResetPlatformServices();
        engine::DevicePreferences::ResetForTests(folder.Path());
        GameConstentController::ResetForTests();
        store = GameProgressSavor::CreateForTests(folder.Path());
        ASSERT_NE(store, nullptr);
    }
    void TearDown() override {
        GameProgressSavor::DestroyForTests();
        GameProgressSavor::onLoaded = nullptr;
        engine::DevicePreferences::ResetForTests("");
        GameConstentController::ResetForTests();
        engine::ResetPlatformServices();
    }

    // Back to a new player, for each row of a table of cases.
    void StartOver() {
        TearDown();
        SetUp();
    }

    TempFolder folder;
    GameProgressSavor* store = nullptr;
};

}  // namespace economytest
