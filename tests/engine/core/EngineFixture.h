/*
 * Gives tests an engine that lives from SetUp to TearDown; a fixture that overrides SetUp must
 * call this one before touching world. Time moves in steps of 1/60 s unless a test passes another.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "support/EngineTestWorld.h"

namespace enginetest {

// A fresh engine per test, stepped at 60 Hz.
class EngineTest : public testsupport::EngineTestWorld {
protected:
    void SetUp() override { world = std::make_unique<engine::Engine>(); }
    void TearDown() override { world.reset(); }
    void Frame(float dt = 1.0f / 60.0f) { world->Step(dt); }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) world->Step(dt);
    }
    void Seconds(float s) { world->RunFor(s); }

    std::unique_ptr<engine::Engine> world;
};

}  // namespace enginetest
