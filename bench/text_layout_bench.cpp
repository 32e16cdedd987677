// Laying out texts with the real fonts: a label that fits at once, a
// French button label that has to shrink, a paragraph that wraps, and a
// countdown whose text changes every time (so the cache never helps).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/TtfTextMeasurer.h"
#include "engine/ui/TextLayout.h"

namespace {

void LayOut(benchmark::State& state, const std::string& text, engine::Vec2 box) {
    engine::SdlSystem sdl(false);
    engine::TtfTextMeasurer measurer;
    engine::TextFitRules rules;
    rules.fontSize = 40.0f;
    rules.minFontSize = 20.0f;
    rules.bold = true;
    rules.outline = true;
    for (auto _ : state) benchmark::DoNotOptimize(engine::LayOutText(text, box, rules, measurer));
}

void BM_TextLayoutFitsAtOnce(benchmark::State& state) { LayOut(state, "Resume", {340, 120}); }
void BM_TextLayoutShrinks(benchmark::State& state) { LayOut(state, "Quitter le niveau", {300, 60}); }
void BM_TextLayoutWrapsAParagraph(benchmark::State& state) {
    LayOut(state, "Serve every customer before the time runs out and keep the kitchen clean of burnt crepes",
           {700, 200});
}

void BM_TextLayoutCountdown(benchmark::State& state) {
    engine::SdlSystem sdl(false);
    engine::TtfTextMeasurer measurer;
    engine::TextFitRules rules;
    rules.fontSize = 56.0f;
    int second = 0;
    for (auto _ : state) {
        const std::string text = std::to_string(second / 60) + ":" + std::to_string(10 + second % 50);
        benchmark::DoNotOptimize(engine::LayOutText(text, {200, 80}, rules, measurer));
        ++second;
    }
}

}  // namespace

BENCHMARK(BM_TextLayoutFitsAtOnce);
BENCHMARK(BM_TextLayoutShrinks);
BENCHMARK(BM_TextLayoutWrapsAParagraph);
BENCHMARK(BM_TextLayoutCountdown);
