// Drawing speed of the SDL backend with its software renderer (what headless
// screenshots and machines without a graphics card use): one 1920x1080
// frame of 300 sprites and 40 texts over a full-screen background.
// Run pinned to two cores as well: taskset -c 0,1 ./shortorder_bench --benchmark_filter=Render
//
//   BM_Render300SpritesAnd40Texts      a still frame
//   BM_Render...AnimatedFills          the 60 part-filled bars and dials change every frame
//   BM_Render300TurnedSprites...       every sprite rotated (the slow case of software drawing)
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/sdl/OffscreenCanvas.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

const char* const kSprites[] = {"ui/button_green", "ui/dial_fill", "ui/list_item", "ui/bar_fill",
                                "ui/button_orange", "ui/panel"};

// 300 sprites on a 20x15 grid, every third one tinted and every fifth one
// part-filled, and 40 texts of a dish name with a price.
std::vector<engine::Image*> BuildFrame(engine::Engine& world, bool turned) {
    std::vector<engine::Image*> filled;
    engine::SceneObject* canvas = world.CreateObject("Canvas");
    canvas->size = {1920, 1080};
    engine::SceneObject* background = world.CreateObject("Background", canvas);
    background->size = {1920, 1080};
    background->AddComponent<engine::Image>()->sprite = "ui/background";
    for (int i = 0; i < 300; ++i) {
        engine::SceneObject* o = world.CreateObject("Sprite" + std::to_string(i), canvas);
        o->localPosition = {-912.0f + (i % 20) * 96.0f, 470.0f - (i / 20) * 68.0f};
        o->size = {120, 90};
        o->rotation = turned ? static_cast<float>(i % 24) * 15.0f : 0.0f;
        auto* image = o->AddComponent<engine::Image>();
        image->sprite = kSprites[i % 6];
        if (i % 3 == 0) image->color = engine::Color::FromHex("#FFD9B0");
        if (i % 5 == 0) {
            image->fillMethod = i % 2 ? engine::FillMethod::Horizontal : engine::FillMethod::Radial360;
            image->fillAmount = 0.6f;
            filled.push_back(image);
        }
    }
    for (int i = 0; i < 40; ++i) {
        engine::SceneObject* o = world.CreateObject("Text" + std::to_string(i), canvas);
        o->localPosition = {-720.0f + (i % 5) * 360.0f, 400.0f - (i / 5) * 110.0f};
        o->size = {340, 50};
        auto* text = o->AddComponent<engine::Text>();
        text->text = "Crêpe n°" + std::to_string(i) + " — " + std::to_string(12 + i) + " coins";
        text->fontSize = 36;
        text->bold = i % 2 == 0;
        text->outline = i % 4 == 0;
    }
    return filled;
}

void Render(benchmark::State& state, bool turned, bool animateFills) {
    engine::SdlSystem sdl(false);
    engine::Engine world;
    const std::vector<engine::Image*> filled = BuildFrame(world, turned);
    engine::OffscreenCanvas canvas;
    if (!sdl.Ok() || !canvas.Ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    canvas.Render(world);  // first frame rasterises every sprite and text
    int frame = 0;
    for (auto _ : state) {
        if (animateFills)
            for (engine::Image* image : filled) image->fillAmount = static_cast<float>(++frame % 600) / 600.0f;
        canvas.Render(world);
        benchmark::DoNotOptimize(canvas.PixelAt(960, 540));
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["images"] = canvas.Scene().LastStats().images;
    state.counters["texts"] = canvas.Scene().LastStats().texts;
}

void BM_Render300SpritesAnd40Texts(benchmark::State& state) { Render(state, false, false); }
void BM_Render300SpritesAnd40TextsAnimatedFills(benchmark::State& state) { Render(state, false, true); }
void BM_Render300TurnedSpritesAnd40Texts(benchmark::State& state) { Render(state, true, false); }

}  // namespace

BENCHMARK(BM_Render300SpritesAnd40Texts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Render300SpritesAnd40TextsAnimatedFills)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Render300TurnedSpritesAnd40Texts)->Unit(benchmark::kMillisecond)->UseRealTime();
