#pragma once
// A bare engine for the motion helpers, stepped at 100 frames a second.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "world/GameTestWorld.h"

namespace testsupport {

class MotionTestWorld : public GameTestWorld {
protected:
    void SetUp() override { world = std::make_unique<engine::Engine>(); }
    void TearDown() override { world.reset(); }
    // Steps whole frames of 0.01 s until `seconds` have passed.
    void Seconds(float seconds) {
        const int frames = static_cast<int>(seconds * 100.0f + 0.5f);
        for (int i = 0; i < frames; ++i) world->Step(0.01f);
    }
    engine::SceneObject* Make(const char* name, engine::SceneObject* parent = nullptr) {
        return world->CreateObject(name, parent);
    }

    std::unique_ptr<engine::Engine> world;
};

}  // namespace testsupport
