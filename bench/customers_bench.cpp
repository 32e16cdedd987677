// The customer counter: one frame with four seated customers whose patience
// bars drain and whose bars change colour and like icon every frame.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformServices.h"
#include "level/UserController.h"
#include "model/GamePlayState.h"
#include "model/ServeItemCatalog.h"
#include "model/SubLevels.h"
#include "scenes/CustomerCounter.h"

namespace {

// The level lives beside the engine because GamePlayState::CurrentLevel holds a raw pointer to it,
// so a Counter must stay where it was built.
struct Counter {
    engine::Engine world;
    SubLevels level;

    Counter() {
        engine::ResetPlatformServices();
        engine::Log::SetEcho(false);
        level.levelTime = 600.0f;
        level.coins = 100;
        level.tableNo = 1;
        // Nobody is served during the run.
        const ServeItem* crepe = ServeItemCatalog::Instance().Find(1, "crape");
        const ServeItem* drink = ServeItemCatalog::Instance().Find(1, "drink");
        // Each of the four entries orders two crepes and a drink, and the entries share the two
        // catalog items through pointers.
        for (int i = 0; i < 4; ++i) level.customerDataList.push_back(CustomersData{{crepe, crepe, drink}});
        GamePlayState::CurrentLevel = &level;
        world.RegisterScene("Counter", [](engine::Scene& scene) {
            engine::HookBatch batch;
            engine::SceneObject* canvas = engine::Engine::Current().CreateObject("Canvas", &scene.Root());
            canvas->size = {1920.0f, 1080.0f};
            CustomerCounterSetup setup;
            // Patience far outlasts the 15 warm-up seconds, so bars are still draining when timing
            // starts.
            setup.patienceSeconds = 10000.0f;
            BuildCustomerCounter(*canvas, setup);
        });
        world.LoadSceneNow("Counter");
        world.RunFor(15.0f);  // four seated, boxes open
    }
    // Runs before the members are destroyed, so the engine is torn down with a null current level
    // instead of a dangling one.
    ~Counter() { GamePlayState::CurrentLevel = nullptr; }
};

void BM_CounterFrameWithFourCustomers(benchmark::State& state) {
    Counter counter;
    for (auto _ : state) counter.world.Step(1.0f / 60.0f);
    // Read after the timed frames: a figure other than 4 means the run did not measure a full
    // counter.
    state.counters["seated"] = static_cast<double>(UserController::instance->presentUser.size());
}
BENCHMARK(BM_CounterFrameWithFourCustomers);

}  // namespace
