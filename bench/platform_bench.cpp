// Costs of the platform services that run at start-up or in every frame:
// synthesising the game's sounds, reading and writing stored time stamps,
// phrase lookups.
#include <benchmark/benchmark.h>

#include "engine/platform/DateTime.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/Random.h"
#include "engine/platform/SoundRecipe.h"

namespace {

void BM_SynthesizeOneSecondSweep(benchmark::State& state) {
    engine::SoundRecipe recipe =
        engine::SoundRecipe::Sweep(engine::SoundRecipe::Wave::Square, 300, 900, 1.0f);
    for (auto _ : state) benchmark::DoNotOptimize(recipe.Synthesize());
    // Each round makes one second of sound, which is kSampleRate samples, so the reported items
    // per second are samples per second.
    state.SetItemsProcessed(state.iterations() * engine::SoundRecipe::kSampleRate);
}
BENCHMARK(BM_SynthesizeOneSecondSweep);

void BM_RoundTripText(benchmark::State& state) {
    engine::DateTime moment(2026, 12, 23, 10, 5, 11);
    for (auto _ : state) {
        engine::DateTime back;
        benchmark::DoNotOptimize(engine::DateTime::TryParseRoundTrip(moment.ToRoundTrip(), back));
        // Moves on a second each round, 10:05:11 then 10:05:12, so no two rounds in a row format
        // and parse the same text.
        moment = moment.AddSeconds(1);
    }
}
BENCHMARK(BM_RoundTripText);

void BM_Translate(benchmark::State& state) {
    engine::Localisation::SetLanguage("French");
    for (auto _ : state) benchmark::DoNotOptimize(engine::Localisation::Translate("LEVEL", "LEVEL "));
    // The language is shared by the whole process; without this, French would stay set for
    // whatever runs next.
    engine::Localisation::Reset();
}
BENCHMARK(BM_Translate);

void BM_RandomRange(benchmark::State& state) {
    // The fixed seed starts the generator from the same state in each run.
    engine::RandomGenerator rng(1);
    for (auto _ : state) benchmark::DoNotOptimize(rng.Range(0, 7));
}
BENCHMARK(BM_RandomRange);

}  // namespace
