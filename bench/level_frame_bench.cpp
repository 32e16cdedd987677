// The cost of one frame of a breakfast-house level in play: four customers
// waiting, both toasters cooking, plates with toppings, the coffee machine
// pouring, the head-up display counting down.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "level/LevelLibrary.h"
#include "model/GamePlayState.h"
#include "model/SubLevels.h"
#include "scenes/SceneCatalog.h"

namespace {

engine::SceneObject* Need(engine::Engine& world, const char* path) {
    engine::SceneObject* o = world.Find(path);
    if (o == nullptr) engine::Log::Write(std::string("level frame bench: no object ") + path);
    return o;
}

void BM_BreakfastLevelFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const auto folder = std::filesystem::temp_directory_path() / "shortorder-level-bench";
    std::filesystem::remove_all(folder);
    engine::DataFolder::Set(folder.string());
    GamePlayState::ResetForTests();
    // The first level, made long enough that every measured frame is in play.
    const RestLevels* levels = LevelLibrary::Instance().Levels("BreakFastRes");
    if (levels == nullptr || levels->levels.empty()) {
        state.SkipWithError("no breakfast levels");
        return;
    }
    SubLevels longLevel = levels->levels.front().subLevels.front();
    longLevel.levelTime = 1.0e6f;
    GamePlayState::CurrentLevel = &longLevel;
    {
        engine::Engine world;
        RegisterGameScenes(world);
        world.LoadSceneNow("BreakFastRes");
        world.RunFor(12.0f);  // target popup gone, four customers seated
        // Keep the kitchen busy the way a player would.
        for (const char* path : {"Canvas/Kitchen/CrapeSource", "Canvas/Kitchen/CrapeSource",
                                 "Canvas/Kitchen/CoffeeMachine1"}) {
            if (engine::SceneObject* o = Need(world, path)) world.TapObject(o);
        }
        world.RunFor(0.5f);
        engine::SceneObject* crepes = Need(world, "Canvas/Kitchen/CrapeSource");
        engine::SceneObject* coffee = Need(world, "Canvas/Kitchen/CoffeeMachine1");
        size_t frame = 0;
        for (auto _ : state) {
            // A tap on the crepes and the coffee machine every few seconds keeps the stations working.
            if (++frame % 240 == 0) {
                if (crepes) world.TapObject(crepes);
                if (coffee) world.TapObject(coffee);
            }
            world.Step(1.0f / 60.0f);
        }
        state.counters["timeScale"] = world.TimeScale();
        state.counters["objects"] = [&] {
            size_t n = 0;
            world.ForEachRoot([&n](engine::SceneObject& r) { r.Walk([&n](engine::SceneObject&) { ++n; }); });
            return static_cast<double>(n);
        }();
    }
    GamePlayState::ResetForTests();
    engine::DataFolder::Reset();
}
BENCHMARK(BM_BreakfastLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
