#pragma once
// One test world for the engine's tests: every process-wide value of the
// engine and its platform services goes back to its start value before and
// after each test, whichever test ran before it and in whatever order.
#include <gtest/gtest.h>

#include "engine/automation/AutomationHooks.h"
#include "engine/core/Engine.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/SpriteCatalog.h"

namespace testsupport {

// Log, random numbers, clock, reachability, data folder, localisation and
// audio (ResetPlatformServices); device preferences back to no folder;
// the sprite size cache; the automation hooks; the log's echo off; no
// injected write failure; flushes to the disk on.
inline void ResetEngineWorld() {
    engine::ResetPlatformServices();
    engine::Log::SetEcho(false);
    engine::DevicePreferences::ResetForTests("");
    engine::SpriteCatalog::ClearCache();
    engine::AutomationHooks::Reset();
    engine::AtomicFile::FailWritesForTests(0);
    engine::AtomicFile::SkipFlushesForTests(false);
}

// What a test must not leave behind: an engine still registered as current.
inline void ExpectNoEngineLeft() {
    EXPECT_FALSE(engine::Engine::HasCurrent()) << "a test left an engine alive";
}

// The base of every engine fixture. The world is reset when the fixture is
// made (before SetUp) and again when it is gone (after TearDown and the
// fixture's own members), so no fixture has to remember to call it.
class EngineTestWorld : public ::testing::Test {
protected:
    EngineTestWorld() { ResetEngineWorld(); }
    ~EngineTestWorld() override { ResetEngineWorld(); }
};

}  // namespace testsupport
