// Start-up: the work between an open window and its first picture, for the
// scenes a run can start in. Each round builds the scene in a fresh engine,
// runs its first frame and draws it into a fresh 1280x720 software canvas
// (the window's default size), so every sprite is read and rasterised and
// every text rendered again. The window, SDL and the sound card are not part
// of it; the game logs the whole figure as "First frame after N ms".
//
//   counters: sprite_bytes   pixels the sprite cache holds after the picture
//             textures       sprite textures made for it
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Audio.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/sdl/OffscreenCanvas.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/ui/SpriteCatalog.h"
#include "model/GamePlayState.h"
#include "scenes/SceneCatalog.h"

namespace {

void FirstPicture(benchmark::State& state, const std::string& sceneName) {
    engine::Log::SetEcho(false);
    engine::SdlSystem sdl(false);
    if (!sdl.Ok()) {
        state.SkipWithError("no SDL");
        return;
    }
    const auto folder = std::filesystem::temp_directory_path() / "shortorder-startup-bench";
    size_t spriteBytes = 0, textures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        engine::DataFolder::Set(folder.string());
        engine::ResetPlatformServices();
        engine::Audio::Reset();
        GamePlayState::ResetForTests();
        engine::SpriteCatalog::ClearCache();
        state.ResumeTiming();
        {
            auto world = std::make_unique<engine::Engine>();
            RegisterGameScenes(*world);
            world->LoadSceneNow(sceneName);
            world->Step(1.0f / 60.0f);
            engine::OffscreenCanvas canvas(1280, 720);
            canvas.Render(*world);
            benchmark::DoNotOptimize(canvas.PixelAt(640, 360));
            spriteBytes = canvas.Scene().Sprites().Bytes();
            textures = canvas.Scene().Sprites().TextureCount();
            state.PauseTiming();
            world->Quit();
        }
        state.ResumeTiming();
    }
    state.counters["sprite_bytes"] = static_cast<double>(spriteBytes);
    state.counters["textures"] = static_cast<double>(textures);
    GamePlayState::ResetForTests();
    engine::DataFolder::Reset();
    engine::ResetPlatformServices();
}

void BM_FirstPictureOfMainMenu(benchmark::State& state) { FirstPicture(state, "MainMenu"); }
void BM_FirstPictureOfLoadingScene(benchmark::State& state) { FirstPicture(state, "LoadingScene"); }
void BM_FirstPictureOfBreakfastLevel(benchmark::State& state) { FirstPicture(state, "BreakFastRes"); }
// The town map as the loading screen hands over to it: the whole illustrated
// town, its top bar and the hidden dialogues built, the first frame run.
void BM_FirstPictureOfTownMap(benchmark::State& state) { FirstPicture(state, "Hometown_Map"); }

}  // namespace

BENCHMARK(BM_FirstPictureOfMainMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPictureOfLoadingScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPictureOfBreakfastLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPictureOfTownMap)->Unit(benchmark::kMillisecond);
