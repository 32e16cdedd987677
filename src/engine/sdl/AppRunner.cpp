#include "engine/sdl/AppRunner.h"

#include <chrono>
#include <cstdlib>
#include <memory>

#include "engine/automation/CommandLineOptions.h"
#include "engine/automation/Dump.h"
#include "engine/automation/Scenario.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/platform/Audio.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/OffscreenCanvas.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/TtfTextMeasurer.h"
#include "engine/sdl/WindowHost.h"

namespace engine {

namespace {

std::string KnownScenes(const Engine& world) {
    std::string list;
    for (const std::string& name : world.SceneNames()) list += (list.empty() ? "" : ", ") + name;
    return list.empty() ? "none" : list;
}

int FramesFor(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }

}  // namespace

int RunApp(const CommandLineOptions& options, Engine& world, const std::string& defaultScene) {
    if (!options.dataDir.empty()) DataFolder::Set(options.dataDir);
    // A player gets a new shuffle every launch; headless runs stay repeatable
    // (seed 0) unless a seed is given.
    if (options.seed) {
        Random::Seed(*options.seed);
    } else if (!options.headless) {
        Random::Seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    }

    Scenario scenario;
    if (!options.script.empty()) {
        std::string error;
        if (!Scenario::Load(options.script, scenario, error)) {
            Log::Write("Scenario not run: " + error);
            return 2;
        }
    }
    const std::string sceneName = options.scene.empty() ? defaultScene : options.scene;
    if (!world.HasScene(sceneName)) {
        Log::Write("There is no scene '" + sceneName + "'; the scenes are: " + KnownScenes(world));
        return 2;
    }

    // Headless runs never touch a display, whatever the machine has.
    if (options.headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SdlSystem sdl(!options.headless);
    if (!sdl.Ok()) {
        if (!options.headless) {
            Log::Write("The window cannot open: " + sdl.Error() + " (--headless runs without one)");
            return 1;
        }
        Log::Write("Pictures are off for this run: " + sdl.Error());
    }
    // Texts fit themselves to their rectangles with the real fonts, window or not.
    std::unique_ptr<TtfTextMeasurer> textMeasurer;
    if (sdl.Ok()) textMeasurer = std::make_unique<TtfTextMeasurer>();

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<OffscreenCanvas> canvas;
    std::unique_ptr<ScenarioHost> host;
    if (options.headless) {
        host = std::make_unique<HeadlessHost>(
            world, [&canvas, &sdl](Engine& w, const std::string& path, std::string& error) {
                if (!sdl.Ok()) {
                    error = sdl.Error();
                    return false;
                }
                if (!canvas) canvas = std::make_unique<OffscreenCanvas>();
                if (!canvas->Ok()) {
                    error = canvas->Error();
                    return false;
                }
                canvas->Render(w);
                return canvas->SavePng(path, error);
            });
    } else {
        window = std::make_unique<SdlWindow>();
        SdlWindow::Options windowOptions;
        windowOptions.width = options.windowWidth;
        windowOptions.height = options.windowHeight;
        windowOptions.fullscreen = options.fullscreen;
        std::string error;
        if (!window->Open(windowOptions, error)) {
            Log::Write("The window cannot open: " + error + " (--headless runs without one)");
            return 1;
        }
        MixerAudio::Install();
        host = std::make_unique<WindowHost>(world, *window);
    }

    world.AddFrameEndCallback([] { DevicePreferences::SaveIfDirty(); });
    world.LoadSceneNow(sceneName);
    host->RunFrames(1);

    int exitCode = 0;
    ScenarioRunner runner(*host);
    const ScenarioRunner::Result result = runner.Run(scenario);
    exitCode = result.ExitCode();
    if (result.outcome == ScenarioRunner::Outcome::Finished && !world.QuitRequested()) {
        if (options.seconds) {
            host->RunFrames(FramesFor(*options.seconds));
        } else if (window) {
            while (!world.QuitRequested()) window->Frame(world);
        }
    }

    if (!options.screenshot.empty()) {
        std::string error;
        if (!host->Screenshot(options.screenshot, error)) {
            Log::Write("No screenshot: " + error);
            if (exitCode == 0) exitCode = 1;
        }
    }
    if (!options.dump.empty()) {
        std::string error;
        if (!Dump::Write(Dump::Build(world), options.dump, error)) {
            Log::Write(error);
            if (exitCode == 0) exitCode = 1;
        }
    }
    world.Quit();
    DevicePreferences::SaveIfDirty();
    // The mixer goes before SDL does.
    Audio::Reset();
    return exitCode;
}

}  // namespace engine
