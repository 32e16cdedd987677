#pragma once
// A clean world for economy tests: fresh platform services, device
// preferences and a progress store in a temporary folder, and the play state
// and flags of GameConstentController at their process-start values.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "economy/GameConstentController.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/PlatformServices.h"
#include "persistence/GameProgressSavor.h"

namespace economytest {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "shortorder-economy-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

class EconomyTest : public ::testing::Test {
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
