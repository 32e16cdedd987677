#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/TestStoreSettings.h"

namespace CLI {
class App;
}
namespace engine {
class Engine;
struct CommandLineOptions;
}  // namespace engine

// The game's own automation options on the executable's command line (the
// engine's are in engine::CommandLineOptions):
//   --autoplay             the autoplay bot plays every breakfast-house level
//                          that is on screen; headless, the run ends soon
//                          after the level's outcome, which is printed
//   --level N-M            start breakfast-house level N, sub-level M
//   --check-levels SCENE   play every sub-level of SCENE's table with the bot
//                          and report; the app does not start
//   --level-file FILE      with --check-levels: check FILE instead of the
//                          shipped levels
//   --player expert|casual with --check-levels: the player whose play decides
//                          (the other is reported beside it)
//   --check-jobs N         with --check-levels: sub-levels played at once
//   --serve-in-bursts      with --autoplay or --soak: the bot holds finished
//                          dishes to serve them together, for combos
//   --soak N               play N breakfast-house levels in a row from the
//                          map, end panels included, checking the purse
//   --soak-map             play the whole first map from a fresh install
//                          until its keys are collected and the next town opens
//   --store-offline, --store-uninitialised, --store-decline, --store-pending
//                          how the local test store answers (TestStoreSettings)
//   --cloud-dir DIR        a cloud folder for the progress copy (repeatable;
//                          the first is used until the settings chose)
struct GameAutomationOptions {
    bool autoplay = false;
    bool serveInBursts = false;
    std::string level;
    std::string checkLevels;
    std::string levelFile;
    int checkJobs = 0;
    std::string player = "expert";
    int soak = 0;
    bool soakMap = false;
    TestStoreSettings store;
    // --cloud-dir DIR (as often as wanted): the cloud folders on offer.
    std::vector<std::string> cloudDirs;
};

// Adds the options to `app`, writing into `options` when parsed.
void RegisterAutomationOptions(CLI::App& app, GameAutomationOptions& options);

// Call after the command line is parsed and the scenes are registered, just
// before the app runs. It installs the game's replay hooks; with --replay it
// does nothing else. With --check-levels it runs the level checker and
// returns its exit code. Otherwise it prepares the run: --level sets the
// current level, and --level or --autoplay without --scene starts the
// breakfast house; --autoplay attaches the bot. A --level that names no
// level returns 2 (with one log line). Nothing returned: run the app.
std::optional<int> RunGameAutomation(const GameAutomationOptions& game, engine::CommandLineOptions& options,
                                     engine::Engine& world);

// Reads "3-2" into 3 and 2; false unless it is two positive numbers.
bool ParseLevelName(const std::string& text, int& levelNo, int& subLevelNo);
