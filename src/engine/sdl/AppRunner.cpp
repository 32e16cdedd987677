/*
 * Takes one launch of the program from its parsed options to its exit code, in a window, headless
 * or as a replay. Bad input is turned away before SDL starts, so a wrong replay, script or scene
 * name ends the run with 2 and nothing opened. Window and headless runs then meet behind one
 * ScenarioHost, which the later steps use for running frames and taking the screenshot. The order
 * matters throughout: the data folder, the seed and the clock are settled before the scene loads,
 * and the closing steps run while host and world still exist.
 */
#include "engine/sdl/AppRunner.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "engine/automation/AutomationHooks.h"
#include "engine/automation/CommandLineOptions.h"
#include "engine/automation/Dump.h"
#include "engine/automation/InputRecorder.h"
#include "engine/platform/Clock.h"
#include "engine/automation/ReplayPlayer.h"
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

// Counts 60 frames to a second; adding 0.5 before the cast rounds to the nearest frame, so 0.99 s
// gives 59.4 + 0.5 = 59.9 and runs 59 frames.
int FramesFor(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }

}  // namespace

int RunApp(const CommandLineOptions& given, Engine& world, const std::string& defaultScene) {
    CommandLineOptions options = given;
    // A replay runs headless from the recording's start.
    std::optional<ReplayPlayer> replay;
    if (!options.replay.empty()) {
        ReplayLog log;
        std::string error;
        if (!ReplayLog::Load(options.replay, log, error)) {
            Log::Write("Replay not run: " + error);
            return 2;
        }
        options.headless = true;
        options.scene = log.scene;
        options.seed = log.seed;
        options.seconds.reset();
        // A missing hook or a refused entry is only logged, and the replay goes on.
        for (const auto& [key, value] : log.start)
            if (!AutomationHooks::applyStart || !AutomationHooks::applyStart(key, value))
                Log::Write("Replay: the start entry '" + key + " " + value + "' cannot be used; the replay may differ");
        // The log is moved away here, so everything needed from it has to be copied into the
        // options above.
        replay.emplace(std::move(log));
    }
    // Comes before the comparison of data files below, which has to look at the folder this run
    // uses.
    if (!options.dataDir.empty()) DataFolder::Set(options.dataDir);
    // A player gets a new shuffle every launch; headless runs stay repeatable
    // (seed 0) unless a seed is given.
    uint64_t seed = 0;
    if (options.seed) {
        seed = *options.seed;
        Random::Seed(seed);
    } else if (!options.headless) {
        // Kept in a variable as well as given to Random, because the recorder stores it for a
        // later replay.
        seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        Random::Seed(seed);
    }
    if (replay) {
        const std::vector<std::string> now = InputRecorder::StartState(seed, options.scene).dataFiles;
        if (now != replay->Log().dataFiles)
            Log::Write("Replay: the data folder does not hold the files the recording started with; the replay may "
                       "differ");
    }

    // Stays empty without a script. A replay still loads and checks a given script but does not
    // play it.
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
    // Declared ahead of the measurer, window, canvas and host: locals are destroyed in reverse
    // order, so SDL outlives all of them.
    SdlSystem sdl(!options.headless);
    if (!sdl.Ok()) {
        if (!options.headless) {
            Log::Write("The window cannot open: " + sdl.Error() + " (--headless runs without one)");
            return 1;
        }
        // A headless run carries on without SDL; only a request for a picture then fails.
        Log::Write("Pictures are off for this run: " + sdl.Error());
    }
    // Texts fit themselves to their rectangles with the real fonts, window or not.
    std::unique_ptr<TtfTextMeasurer> textMeasurer;
    if (sdl.Ok()) textMeasurer = std::make_unique<TtfTextMeasurer>();

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<OffscreenCanvas> canvas;
    std::unique_ptr<ScenarioHost> host;
    if (options.headless) {
        // The lambda holds references to canvas and sdl, so both must outlive the host.
        host = std::make_unique<HeadlessHost>(
            world, [&canvas, &sdl](Engine& w, const std::string& path, std::string& error) {
                if (!sdl.Ok()) {
                    error = sdl.Error();
                    return false;
                }
                // Made at the first picture and reused for later ones, so a run without pictures
                // never creates it.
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
    // Every run but a replay records its inputs: into --record's file, and
    // the last level played into the data folder for a bug report.
    std::unique_ptr<InputRecorder> recorder;
    if (replay) {
        replay->InstallClock();
    } else {
        // Takes the start state before the scene loads, with the resolved scene name, so a run on
        // the default scene records which one it was.
        recorder = std::make_unique<InputRecorder>(world, InputRecorder::StartState(seed, sceneName));
        recorder->KeepLastLevelIn(DataFolder::File(InputRecorder::kLastLevelFile));
        // The local clock moved before anything reads it (a replay reads its
        // recorded clock, moves included).
        if (options.clock) Clock::SetTo(*options.clock);
    }
    world.LoadSceneNow(sceneName);

    // The first failure decides the code: later steps turn 0 into 1 but leave a scenario's own
    // code alone.
    int exitCode = 0;
    if (replay) {
        replay->Run(*host);
    } else {
        host->RunFrames(1);
        ScenarioRunner runner(*host);
        const ScenarioRunner::Result result = runner.Run(scenario);
        exitCode = result.ExitCode();
        // A headless run without a number of seconds ends right after its scenario.
        if (result.outcome == ScenarioRunner::Outcome::Finished && !world.QuitRequested()) {
            if (options.seconds) {
                host->RunFrames(FramesFor(*options.seconds));
            } else if (window) {
                while (!world.QuitRequested()) window->Frame(world);
            }
        }
        const ReplayLog recorded = recorder->Finish();
        if (!options.record.empty()) {
            std::string error;
            if (!recorded.Save(options.record, error)) {
                Log::Write(error);
                if (exitCode == 0) exitCode = 1;
            }
        }
    }

    // The picture and the dump come before Quit, so they show the world as the run left it.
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
    // Catches preferences changed during Quit, after the last frame's save.
    DevicePreferences::SaveIfDirty();
    // The mixer goes before SDL does.
    Audio::Reset();
    return exitCode;
}

}  // namespace engine
