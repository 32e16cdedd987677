/*
 * Checks which engine counts as current while several are alive and are destroyed in varying
 * order. Each engine carries a witness object that notes the current engine as it dies, and after
 * each destruction the test compares Current with the youngest engine left.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/EngineTestWorld.h"

using namespace engine;

namespace {

// Kept outside the witness, which is gone by the time the test reads the result. The pointers are
// only compared, since their engines may already be destroyed.
std::vector<const Engine*> currentAtDestroy;

// Notes which engine is current when it is destroyed with its engine.
class CurrentWitness : public Component {
    ENGINE_COMPONENT(CurrentWitness)
public:
    void OnDestroyed() override { currentAtDestroy.push_back(&Engine::Current()); }
};

// Asks HasCurrent first, so that having no engine can be compared as null.
const Engine* Current() { return Engine::HasCurrent() ? &Engine::Current() : nullptr; }

// Three engines made one after the other, destroyed in the case's order
// (indices into the order they were made).
struct DestructionOrder {
    std::array<int, 3> order;
};
void PrintTo(const DestructionOrder& c, std::ostream* os) {
    *os << c.order[0] << c.order[1] << c.order[2];
}

class EngineLifetimeTest : public testsupport::EngineTestWorld, public ::testing::WithParamInterface<DestructionOrder> {};

TEST_P(EngineLifetimeTest, CurrentIsTheYoungestLiveEngineOrNone) {
    std::array<std::unique_ptr<Engine>, 3> engines;
    for (auto& e : engines) {
        e = std::make_unique<Engine>();
        e->CreateObject("witness")->AddComponent<CurrentWitness>();
    }
    ASSERT_EQ(Current(), engines[2].get());
    for (const int dying : GetParam().order) {
        // The address is saved before the reset, which empties the slot.
        const Engine* self = engines[dying].get();
        currentAtDestroy.clear();
        engines[dying].reset();
        EXPECT_EQ(currentAtDestroy, (std::vector<const Engine*>{self})) << "its hooks see the dying engine";
        // The array is in order of creation, so the last slot still filled is the youngest. With
        // order 2, 0, 1 the current engine is 1 after the first two steps and none after the
        // third.
        const Engine* youngest = nullptr;
        for (const auto& e : engines)
            if (e) youngest = e.get();
        EXPECT_EQ(Current(), youngest) << "after destroying engine " << dying;
    }
    EXPECT_FALSE(Engine::HasCurrent());
}

// All six orders of three engines are covered.
INSTANTIATE_TEST_SUITE_P(Engines, EngineLifetimeTest,
                         ::testing::Values(DestructionOrder{{2, 1, 0}}, DestructionOrder{{0, 1, 2}},
                                           DestructionOrder{{1, 2, 0}}, DestructionOrder{{0, 2, 1}},
                                           DestructionOrder{{1, 0, 2}}, DestructionOrder{{2, 0, 1}}),
                         [](const ::testing::TestParamInfo<DestructionOrder>& info) {
                             const auto& o = info.param.order;
                             // Builds names such as Destroyed210, because test names may hold only
                             // letters, digits and underscores.
                             return "Destroyed" + std::to_string(o[0]) + std::to_string(o[1]) + std::to_string(o[2]);
                         });

}  // namespace
