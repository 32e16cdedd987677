/*
 * Gives each test built on it an engine to drive and a private folder to write files into.
 * Process-wide state (platform services, preferences, dump sections, hooks) is put back before the
 * engine is made. Teardown destroys the engine first and clears that state afterwards. A derived
 * fixture that overrides SetUp has to call this one before touching `world`, which is null until
 * then.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/automation/AutomationHooks.h"
#include "engine/automation/Dump.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/PlatformServices.h"
#include "support/EngineTestWorld.h"

namespace automationtest {

// A fresh engine, platform services back at their start, device preferences
// in a folder of the test's own, no dump sections and no automation hooks.
class AutomationTest : public testsupport::EngineTestWorld {
protected:
    void SetUp() override {
        engine::ResetPlatformServices();
        // Process id and test name together keep parallel runs and neighbouring tests out of each
        // other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("shortorder-automation-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::DevicePreferences::ResetForTests(folder.string());
        engine::Dump::ClearSections();
        engine::AutomationHooks::Reset();
        world = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        world.reset();
        engine::Dump::ClearSections();
        engine::AutomationHooks::Reset();
        engine::DevicePreferences::ResetForTests("");
        std::filesystem::remove_all(folder);
    }
    std::string File(const std::string& name) const { return (folder / name).string(); }

    std::filesystem::path folder;
    std::unique_ptr<engine::Engine> world;
};

}  // namespace automationtest
