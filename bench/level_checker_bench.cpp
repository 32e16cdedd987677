// How much faster than real time the autoplay bot plays the breakfast house:
// one sub-level in this process, and the level checker's whole run (every
// sub-level, each play in a child process, several at once). The counter
// "xRealTime" is seconds a player would spend per second of the run.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "automation/LevelChecker.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformServices.h"
#include "level/LevelLibrary.h"
#include "model/RestLevels.h"

namespace {

// A data folder of the benchmark's own, in memory when the machine has one.
class BenchFolder {
public:
    BenchFolder() {
        const std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path().string();
        std::string pattern = base + "/shortorder-bench-XXXXXX";
        path_ = mkdtemp(pattern.data()) ? pattern : base;
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

void BM_AutoplayOneSubLevel(benchmark::State& state) {
    engine::ResetPlatformServices();
    engine::Log::SetEcho(false);
    const int levelNo = static_cast<int>(state.range(0));
    const int subLevelNo = static_cast<int>(state.range(1));
    const SubLevels* level = LevelLibrary::Instance().Find("BreakFastRes", levelNo, subLevelNo);
    if (level == nullptr) {
        state.SkipWithError("no such breakfast-house level");
        return;
    }
    BenchFolder folder;
    const std::string data = folder.Path() + "/play";
    // The first play of a process synthesises the game's sounds; not timed.
    LevelChecker::PlayOne(*level, "BreakFastRes", data, {});
    double played = 0.0;
    bool won = true;
    for (auto _ : state) {
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
        const LevelChecker::Result result = LevelChecker::PlayOne(*level, "BreakFastRes", data, {});
        played += result.playedSeconds;
        won = won && result.Won();
    }
    engine::DataFolder::Reset();
    state.counters["xRealTime"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["won"] = won ? 1.0 : 0.0;
}
// A first level, a customer-count level and the last, longest one.
BENCHMARK(BM_AutoplayOneSubLevel)
    ->Args({1, 1})
    ->Args({8, 2})
    ->Args({15, 3})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The wall time of every frame of an autoplay play of 15-3 (the longest
// breakfast level) on a data folder on the disk, as `--headless --autoplay
// --level 15-3 --data-dir ...` plays it. The figure is the slowest frame
// after the first (the first builds the kitchen); "over167us" counts the
// frames after the first slower than 1/100 of a 60 fps frame. The first
// repetition of a process is the cold one (sounds are synthesised then).
// With SHORTORDER_SLOW_FRAMES set, the five slowest frames of each play are
// printed with their number and game time.
// The burger shop's is its longest level, 30-3, the whole menu at once.
void BM_AutoplayFrames(benchmark::State& state, const char* scene, int levelNo, int subLevelNo) {
    engine::ResetPlatformServices();
    engine::Log::SetEcho(false);
    const SubLevels* level = LevelLibrary::Instance().Find(scene, levelNo, subLevelNo);
    if (level == nullptr) {
        state.SkipWithError("no such level");
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "shortorder-frames-XXXXXX").string();
    const std::string root = mkdtemp(pattern.data()) ? pattern : std::string(".");
    const bool print = std::getenv("SHORTORDER_SLOW_FRAMES") != nullptr;
    double first = 0.0, slowest = 0.0, frames = 0.0, over = 0.0, mean = 0.0;
    for (auto _ : state) {
        const std::string data = root + "/play";
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
        std::vector<double> seconds;
        LevelChecker::Options options;
        options.frameSeconds = &seconds;
        LevelChecker::PlayOne(*level, scene, data, options);
        if (seconds.size() < 2) {
            state.SkipWithError("the play ran fewer than two frames");
            break;
        }
        first = seconds.front();
        slowest = *std::max_element(seconds.begin() + 1, seconds.end());
        over = static_cast<double>(std::count_if(seconds.begin() + 1, seconds.end(), [](double s) { return s > 167e-6; }));
        frames = static_cast<double>(seconds.size());
        mean = std::accumulate(seconds.begin(), seconds.end(), 0.0) / frames;
        state.SetIterationTime(slowest);
        if (print) {
            std::vector<size_t> order(seconds.size());
            std::iota(order.begin(), order.end(), size_t{0});
            std::partial_sort(order.begin(), order.begin() + 6, order.end(),
                              [&](size_t a, size_t b) { return seconds[a] > seconds[b]; });
            for (size_t k = 0; k < 6; ++k)
                std::fprintf(stderr, "frame %zu (game %.2f s): %.1f us\n", order[k], static_cast<double>(order[k]) / 60.0,
                             seconds[order[k]] * 1e6);
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    engine::DataFolder::Reset();
    state.counters["firstUs"] = first * 1e6;
    state.counters["meanUs"] = mean * 1e6;
    state.counters["frames"] = frames;
    state.counters["over167us"] = over;
}
BENCHMARK_CAPTURE(BM_AutoplayFrames, BreakFastRes, "BreakFastRes", 15, 3)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AutoplayFrames, BurgerShopRes, "BurgerShopRes", 30, 3)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void CheckATable(benchmark::State& state, const char* scene) {
    engine::Log::SetEcho(false);
    const RestLevels* levels = LevelLibrary::Instance().Levels(scene);
    if (levels == nullptr) {
        state.SkipWithError("the table's levels do not load");
        return;
    }
    BenchFolder folder;
    LevelChecker::Options options;
    options.dataRoot = folder.Path();
    options.seeds = 1;
    options.jobs = static_cast<int>(state.range(0));
    double played = 0.0;
    int lost = 0;
    for (auto _ : state) {
        for (const LevelChecker::Result& result : LevelChecker::PlayAll(*levels, scene, options)) {
            played += result.playedSeconds;
            lost += result.Won() ? 0 : 1;
        }
    }
    state.counters["xRealTime"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["lost"] = lost;
}
void BM_CheckTheBreakfastHouse(benchmark::State& state) { CheckATable(state, "BreakFastRes"); }
void BM_CheckTheBurgerShop(benchmark::State& state) { CheckATable(state, "BurgerShopRes"); }
// One play at a time, and one per processor (0).
BENCHMARK(BM_CheckTheBreakfastHouse)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CheckTheBurgerShop)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
