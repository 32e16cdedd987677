// How much faster than real time the autoplay bot plays the breakfast house:
// one sub-level in this process, and the level checker's whole run (every
// sub-level, each play in a child process, several at once). The counter
// "xRealTime" is seconds a player would spend per second of the run.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

void BM_CheckTheBreakfastHouse(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const RestLevels* levels = LevelLibrary::Instance().Levels("BreakFastRes");
    if (levels == nullptr) {
        state.SkipWithError("the breakfast-house levels do not load");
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
        for (const LevelChecker::Result& result : LevelChecker::PlayAll(*levels, "BreakFastRes", options)) {
            played += result.playedSeconds;
            lost += result.Won() ? 0 : 1;
        }
    }
    state.counters["xRealTime"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["lost"] = lost;
}
// One play at a time, and one per processor (0).
BENCHMARK(BM_CheckTheBreakfastHouse)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
