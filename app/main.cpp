// The shortorder executable: reads the command line, registers the game's
// scenes and hands over to the engine's app runner (window or headless,
// scenario, dump, screenshot). See docs/automation.md.
#include <CLI/CLI.hpp>

#include "automation/GameAutomationOptions.h"
#include "automation/GameDumpSections.h"
#include "engine/automation/CommandLineOptions.h"
#include "engine/core/Engine.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/sdl/AppRunner.h"
#include "scenes/SceneCatalog.h"

int main(int argc, char** argv) {
    CLI::App app{"Short Order: a restaurant time-management cooking game"};
    engine::CommandLineOptions options;
    engine::CommandLineOptions::Register(app, options);
    GameAutomationOptions automation;
    RegisterAutomationOptions(app, automation);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);  // prints the help or the problem
        return code == 0 ? 0 : 2;
    }
    engine::Engine world;
    RegisterGameScenes(world);
    InstallGameDumpSections();
    // The level checker runs instead of the app; --level and --autoplay prepare it.
    // Every run ends by waiting for the last save; a save that failed makes
    // it exit 1 with the cause on standard error.
    if (const auto code = RunGameAutomation(automation, options, world))
        return engine::BackgroundWriter::FinishRun(*code);
    // The game starts in the loading scene, which opens the main menu.
    return engine::BackgroundWriter::FinishRun(engine::RunApp(options, world, "LoadingScene"));
}
