// A frame of the town map with nothing happening: the share of a 60 fps
// frame (16.7 ms) the map's components take in updates alone (no drawing).
#include <benchmark/benchmark.h>

#include <memory>

#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/PlatformServices.h"
#include "scenes/SceneCatalog.h"

namespace {

void BM_MapFrameUpdateOnly(benchmark::State& state, const char* map) {
    engine::ResetPlatformServices();
    const std::string folder = "/tmp/shortorder-map-bench";
    engine::DataFolder::Set(folder);
    engine::DevicePreferences::ResetForTests(folder);
    GameConstentController::ResetForTests();
    auto world = std::make_unique<engine::Engine>();
    RegisterGameScenes(*world);
    world->LoadSceneNow(map);
    // Past the first runs, the first save and the dialogue gap.
    for (int i = 0; i < 120; ++i) world->Step(1.0f / 60.0f);
    for (auto _ : state) world->Step(1.0f / 60.0f);
    // Seconds per frame over (1/60 s / 100): the percentage of a 60 fps frame.
    state.counters["share_of_60fps_frame_pct"] = benchmark::Counter(
        (1.0 / 60.0) / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    world->Quit();
    world.reset();
    GameConstentController::ResetForTests();
}
BENCHMARK_CAPTURE(BM_MapFrameUpdateOnly, Hometown, "Hometown_Map")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MapFrameUpdateOnly, Italy, "Italy_Map")->Unit(benchmark::kMicrosecond);

}  // namespace
