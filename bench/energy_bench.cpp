// Lives speed: what the lives manager and the map's lives counter add to a
// frame, over a progress store the size of a long-played save, and one
// second's step of both clocks (reading two stored moments as text).
// Goal: the lives display adds less than 20 microseconds to a frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "economy/GameBusinessModel.h"
#include "energy/GameLivesController.h"
#include "energy/GameLivesUserInterfaceInMap.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "persistence/GameProgressSavor.h"

namespace {

// Both kinds of world get the same filled store, so the difference between the two frame
// benchmarks is the cost of the lives objects. lives stays null when withLives is false.
struct World {
    std::string folder;
    std::unique_ptr<engine::Engine> engine;
    GameLivesController* lives = nullptr;

    explicit World(bool withLives) {
        // mkdtemp replaces the X characters in place, which is why the pattern must be a writable
        // string and why it holds the real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "shortorder-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data()) ? pattern : std::string(".");
        engine::Log::SetEcho(false);
        engine::DevicePreferences::ResetForTests(folder);
        GameProgressSavor* store = GameProgressSavor::CreateForTests(folder);
        // The running number keeps all 1500 keys distinct while the prefix cycles through four
        // values: i = 5 gives Rest2_Level5 with the value 5.
        for (int i = 0; i < 1500; ++i) store->SetInt("Rest" + std::to_string(i % 4 + 1) + "_Level" + std::to_string(i), i);
        GameBusinessModel::Lives(3);
        GameBusinessModel::InfiniteEnergyActivated(false);
        engine = std::make_unique<engine::Engine>();
        if (!withLives) return;
        // Only the world with lives gets this far; the baseline keeps an empty engine.
        engine::SceneObject* manager = engine->CreateObject("GameLivesController");
        lives = manager->AddComponent<GameLivesController>();
        engine::SceneObject* counter = engine->CreateObject("Lives");
        auto* ui = counter->AddComponent<GameLivesUserInterfaceInMap>();
        // The four references are filled in before the first Step, because first runs happen
        // inside Step.
        ui->numberOfTotalLives = engine->CreateObject("Number", counter)->AddComponent<engine::Text>();
        ui->gameLivesTimers = engine->CreateObject("Timer", counter)->AddComponent<engine::Text>();
        ui->unLimitedEnergyViewImage = engine->CreateObject("Unlimited", counter);
        ui->addLivesButton = engine->CreateObject("AddLives", counter);
        // Zero-length steps get the first runs out of the way before timing, without advancing
        // game time.
        engine->Step(0.0f);
        engine->Step(0.0f);
    }
    ~World() {
        // The engine goes first, while the store and preferences its components may use still
        // exist; the folder goes last, once nothing uses it.
        engine.reset();
        GameProgressSavor::DestroyForTests();
        engine::DevicePreferences::ResetForTests("");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// The baseline to subtract from BM_FrameWithLivesCounter.
void BM_FrameWithoutLives(benchmark::State& state) {
    World world(false);
    for (auto _ : state) world.engine->Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithoutLives);

void BM_FrameWithLivesCounter(benchmark::State& state) {
    World world(true);
    for (auto _ : state) world.engine->Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithLivesCounter);

void BM_LivesSecondStep(benchmark::State& state) {
    World world(true);
    // Needs a world built with lives, since the pointer is null otherwise. The loop then calls
    // RefreshClocks directly, so no engine frame is included in the figure.
    world.lives->StartUnlimitedTimer(0, 30);
    for (auto _ : state) world.lives->RefreshClocks();
}
BENCHMARK(BM_LivesSecondStep);

}  // namespace
