// Progress store speed: a save against the bare cost of writing the same
// bytes the same crash-safe way, the frame's share of a save (the snapshot)
// apart from the writer thread's, serialising per key at growing sizes, and
// typed gets and sets against a plain hash-map lookup. Goals: save within 2x
// its floor; the frame's share of a 1,700-key save at most 150 us; the cost
// per key at 12,000 keys at most 1.3x the cost at 500; get/set within 3x the
// lookup.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Log.h"
#include "persistence/NrbfStringRecord.h"
#include "persistence/PrefJson.h"
#include "persistence/ProgressStore.h"
#include "persistence/SaveSet.h"
#include "persistence/SaveSnapshot.h"

namespace {

constexpr int kInts = 1500, kFloats = 100, kStrings = 100;

struct Folder {
    std::string path;
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "shortorder-bench-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string(".");
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// Key names like the game's: level flags, upgrade levels, prices.
std::vector<std::string> IntKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kInts; ++i) keys.push_back("Rest" + std::to_string(i % 4 + 1) + "_Level" + std::to_string(i) + "Hometown_Map");
    return keys;
}

void Fill(ProgressStore& store, const std::vector<std::string>& intKeys) {
    for (int i = 0; i < kInts; ++i) store.SetInt(intKeys[i], i * 37);
    for (int i = 0; i < kFloats; ++i) store.SetFloat("CookingTime" + std::to_string(i), 0.1f * static_cast<float>(i));
    for (int i = 0; i < kStrings; ++i)
        store.SetString("Stamp" + std::to_string(i), std::string("2026-12-23T10:05:11.0000000+01:00"));
}

// The same steps as a crash-safe write, with nothing else around them.
void RawWrite(const std::string& path, const std::string& bytes, const std::string& folder) {
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {}
    ::fsync(fd);
    ::close(fd);
    ::rename(temp.c_str(), path.c_str());
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// A whole save: the snapshot, then waiting for the writer thread.
void BM_SaveLocally(benchmark::State& state) {
    engine::Log::SetEcho(false);
    Folder folder;
    ProgressStore store;
    store.BuildPaths(folder.path);
    Fill(store, IntKeys());
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.SaveLocally());
        store.WaitForSaves();
    }
}
BENCHMARK(BM_SaveLocally)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(40);

// What a save costs the frame that asks for it (1,700 keys): the snapshot
// and the hand-over. The writer is idle at each save, as it is when the
// periodic save comes, and the wait for it is not timed. With argument 0 the
// main thread keeps running meanwhile, as the game's frames do; with 1 it
// sleeps until the disk is done and comes back to a slowed-down, cold
// processor, which the figure then includes.
void BM_SaveFrameShare(benchmark::State& state) {
    engine::Log::SetEcho(false);
    Folder folder;
    ProgressStore store;
    store.BuildPaths(folder.path);
    Fill(store, IntKeys());
    store.SaveLocally();
    store.WaitForSaves();
    const bool sleeps = state.range(0) == 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(store.SaveLocally());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (sleeps) store.WaitForSaves();
        while (store.Writer().Busy()) {
        }
    }
}
BENCHMARK(BM_SaveFrameShare)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(400);

// The writer thread's share of the same save: three files written, flushed
// and renamed as one set.
void BM_SaveWriterShare(benchmark::State& state) {
    Folder folder;
    ProgressStore store;
    store.BuildPaths(folder.path);
    Fill(store, IntKeys());
    SaveSnapshot snapshot;
    snapshot.Fill(*store.prefIntList, *store.prefFloatList, *store.prefStringList, 1);
    const SaveSet::Paths paths{store.intPath, store.floatPath, store.stringPath};
    for (auto _ : state) benchmark::DoNotOptimize(SaveSet::Write(paths, snapshot));
}
BENCHMARK(BM_SaveWriterShare)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SaveFloor(benchmark::State& state) {
    Folder folder;
    ProgressStore store;
    store.BuildPaths(folder.path);
    Fill(store, IntKeys());
    store.SetString("SaveDateData", std::string("12/23/2026 10:05"));
    const std::string ints = NrbfStringRecord::Wrap(PrefJson::Write(*store.prefIntList));
    const std::string floats = NrbfStringRecord::Wrap(PrefJson::Write(*store.prefFloatList));
    const std::string strings = NrbfStringRecord::Wrap(PrefJson::Write(*store.prefStringList));
    for (auto _ : state) {
        RawWrite(store.floatPath, floats, folder.path);
        RawWrite(store.stringPath, strings, folder.path);
        RawWrite(store.intPath, ints, folder.path);
    }
}
BENCHMARK(BM_SaveFloor)->Unit(benchmark::kMicrosecond);

// Serialising the three lists alone, without the disk, into the snapshot's
// reused buffers (what the frame does).
void BM_SerialiseOnly(benchmark::State& state) {
    ProgressStore store;
    Fill(store, IntKeys());
    SaveSnapshot snapshot;
    int generation = 0;
    for (auto _ : state) {
        snapshot.Fill(*store.prefIntList, *store.prefFloatList, *store.prefStringList, ++generation);
        benchmark::DoNotOptimize(snapshot.Bytes(SaveSnapshot::kInt).data());
    }
}
BENCHMARK(BM_SerialiseOnly)->Unit(benchmark::kMicrosecond);

// A store of `keys` keys in the game's proportions (one in 17 a float, one
// in 17 a text).
void FillKeys(ProgressStore& store, int keys) {
    const int floats = keys / 17, strings = keys / 17, ints = keys - floats - strings;
    for (int i = 0; i < ints; ++i)
        store.SetInt("Rest" + std::to_string(i % 4 + 1) + "_Level" + std::to_string(i) + "Hometown_Map", i * 37);
    for (int i = 0; i < floats; ++i) store.SetFloat("CookingTime" + std::to_string(i), 0.1f * static_cast<float>(i));
    for (int i = 0; i < strings; ++i)
        store.SetString("Stamp" + std::to_string(i), std::string("2026-12-23T10:05:11.0000000+01:00"));
}

// Cost per key as the store grows ("perKey" is nanoseconds per key).
void BM_SerialisePerKey(benchmark::State& state) {
    ProgressStore store;
    FillKeys(store, static_cast<int>(state.range(0)));
    SaveSnapshot snapshot;
    int generation = 0;
    for (auto _ : state) {
        snapshot.Fill(*store.prefIntList, *store.prefFloatList, *store.prefStringList, ++generation);
        benchmark::DoNotOptimize(snapshot.Bytes(SaveSnapshot::kInt).data());
    }
    state.counters["perKey"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}
BENCHMARK(BM_SerialisePerKey)->Arg(500)->Arg(1700)->Arg(12000)->Unit(benchmark::kMicrosecond);

// Keys are visited in a scattered order so neither side gets a warm streak.
std::vector<std::string> ScatteredKeys() {
    auto keys = IntKeys();
    std::vector<std::string> order;
    for (int i = 0; i < kInts; ++i) order.push_back(keys[(i * 7919) % kInts]);
    return order;
}

void BM_GetInt(benchmark::State& state) {
    ProgressStore store;
    Fill(store, IntKeys());
    const auto keys = ScatteredKeys();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetInt(keys[i], 0));
        if (++i == keys.size()) i = 0;
    }
}
BENCHMARK(BM_GetInt);

void BM_SetInt(benchmark::State& state) {
    ProgressStore store;
    Fill(store, IntKeys());
    const auto keys = ScatteredKeys();
    size_t i = 0;
    int value = 0;
    for (auto _ : state) {
        store.SetInt(keys[i], ++value);
        if (++i == keys.size()) i = 0;
    }
}
BENCHMARK(BM_SetInt);

void BM_GetString(benchmark::State& state) {
    ProgressStore store;
    Fill(store, IntKeys());
    std::vector<std::string> keys;
    for (int i = 0; i < kStrings; ++i) keys.push_back("Stamp" + std::to_string((i * 37) % kStrings));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetString(keys[i], ""));
        if (++i == keys.size()) i = 0;
    }
}
BENCHMARK(BM_GetString);

void BM_UnorderedMapLookup(benchmark::State& state) {
    std::unordered_map<std::string, int> map;
    const auto names = IntKeys();
    for (int i = 0; i < kInts; ++i) map[names[i]] = i * 37;
    const auto keys = ScatteredKeys();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.find(keys[i])->second);
        if (++i == keys.size()) i = 0;
    }
}
BENCHMARK(BM_UnorderedMapLookup);

}  // namespace
