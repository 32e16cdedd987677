// Sound start-up and playback costs of the app shell.
#include <benchmark/benchmark.h>

#include "audio/MusicAndSoundsController.h"
#include "audio/SoundCatalog.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Audio.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SilentAudio.h"

namespace {

// Synthesising every effect and track from its recipe: the most a run pays,
// spread over first plays (effects) and the background thread (tracks); the
// catalogue keeps the samples afterwards.
void BM_SynthesiseWholeSoundCatalogue(benchmark::State& state) {
    std::vector<std::string> names = SoundCatalog::EffectNames();
    for (const auto& track : SoundCatalog::TrackNames()) names.push_back(track);
    for (int table = 2; table <= 4; ++table) names.push_back(SoundCatalog::TableTrackClip(table));
    size_t samples = 0;
    for (auto _ : state) {
        samples = 0;
        for (const auto& name : names) samples += SoundCatalog::Recipe(name)->Synthesize().size();
        benchmark::DoNotOptimize(samples);
    }
    state.counters["seconds_of_audio"] = static_cast<double>(samples) / engine::SoundRecipe::kSampleRate;
}
BENCHMARK(BM_SynthesiseWholeSoundCatalogue)->Unit(benchmark::kMillisecond);

// A fresh sound player on a fresh device: it checks its lists and hands the
// tracks to the background thread; no clip is made or loaded yet.
void BM_StartSoundPlayer(benchmark::State& state) {
    engine::ResetPlatformServices();
    for (auto _ : state) {
        state.PauseTiming();
        engine::Audio::Reset();
        auto world = std::make_unique<engine::Engine>();
        state.ResumeTiming();
        world->CreateObject("MusicAndSoundsController")->AddComponent<MusicAndSoundsController>();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartSoundPlayer)->Unit(benchmark::kMicrosecond);

// One effect played by name, as every tap in the kitchen does.
void BM_PlayEffectByName(benchmark::State& state) {
    engine::ResetPlatformServices();
    engine::Engine world;
    auto* player = world.CreateObject("MusicAndSoundsController")->AddComponent<MusicAndSoundsController>();
    for (auto _ : state) {
        player->Play(GameConstentController::ItemTapSound);
        if (auto* silent = engine::Audio::Silent(); silent && silent->Requests().size() > 4096) silent->ClearRequests();
    }
}
BENCHMARK(BM_PlayEffectByName);

}  // namespace
