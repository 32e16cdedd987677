/*
 * Turns the game's command line switches into one of four kinds of run: a replay, a check of a
 * whole table, a soak or the normal app. RegisterAutomationOptions binds each switch to a field of
 * the options struct, and RunGameAutomation reads those fields after parsing. An exit code from it
 * means the work is done or the request was refused, and an empty result lets the app start.
 * ParseLevelName serves both steps, first as a validator and then to get the numbers. Store
 * switches, cloud folders and replay hooks are set up before the runs part ways.
 */
#include "automation/GameAutomationOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <memory>

#include "automation/AutoplayBot.h"
#include "automation/LevelChecker.h"
#include "automation/LevelOutcome.h"
#include "automation/ReplayHooks.h"
#include "automation/Soak.h"
#include "cloud/CloudFolderChoice.h"
#include "engine/automation/CommandLineOptions.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "level/LevelLibrary.h"
#include "model/GamePlayState.h"
#include "model/ServeItemCatalog.h"
#include "model/SubLevels.h"
#include "scenes/CommandLineStart.h"

namespace {

const std::string kBreakfastHouse = "BreakFastRes";
// A headless autoplay run stops this long (real seconds) after the outcome,
// so a dump or screenshot shows the end panel fully open.
constexpr double kAfterOutcome = 1.0;
// Headless runs without --seconds stop at the latest after this much game
// time past the level's own length.
constexpr double kHeadlessSpare = 600.0;

// Prints each level's outcome once, and ends a headless run after it.
struct OutcomeWatch {
    bool reported = false;
    // Unscaled engine time of the last printed outcome; below zero until there has been one.
    double decidedAt = -1.0;
    // Set just for headless runs without --seconds; other runs go on after an outcome.
    bool quitAfterOutcome = false;
};

}  // namespace

// Accepts text where both numbers fill their side of the first dash completely. With "3-2" the
// dash is at 1, so the first parse must stop there and the second at the end of the text. "3-" and
// "-2" fail on the dash position, "3-2x" because parsing stops before the x, "3--2" because -2 is
// below 1, and a number too large for int through the error code. The outputs are written last, so
// a refusal leaves them unchanged.
bool ParseLevelName(const std::string& text, int& levelNo, int& subLevelNo) {
    const size_t dash = text.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 >= text.size()) return false;
    int a = 0, b = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [endA, errorA] = std::from_chars(begin, begin + dash, a);
    auto [endB, errorB] = std::from_chars(begin + dash + 1, end, b);
    if (errorA != std::errc() || endA != begin + dash || errorB != std::errc() || endB != end) return false;
    if (a < 1 || b < 1) return false;
    levelNo = a;
    subLevelNo = b;
    return true;
}

// The options keep references to the fields of `o`, so it must stay alive until the command line
// has been parsed.
void RegisterAutomationOptions(CLI::App& app, GameAutomationOptions& o) {
    app.add_flag("--autoplay", o.autoplay, "The autoplay bot plays the restaurant level on screen, by taps");
    app.add_option("--level", o.level, "Start level N, sub-level M (N-M, e.g. 3-2) of the --scene table (default the breakfast house)")
        ->check(CLI::Validator(
            [](std::string& text) {
                // The numbers are thrown away here, since a validator can just accept or refuse;
                // an empty string means accepted. RunGameAutomation parses the text again.
                int n = 0, m = 0;
                return ParseLevelName(text, n, m) ? std::string() : "expected N-M, for example 3-2";
            },
            "N-M"));
    app.add_option("--check-levels", o.checkLevels,
                   "Play every sub-level of SCENE's table with the autoplay bot and report (e.g. BreakFastRes)");
    app.add_option("--level-file", o.levelFile, "With --check-levels: check this level file instead of the shipped one")
        ->check(CLI::ExistingFile);
    app.add_option("--player", o.player,
                   "With --check-levels: the player whose play decides, expert (0.25 s between taps, 0.4 s to react) "
                   "or casual (0.5 s, 0.8 s); the other is reported beside it")
        ->check(CLI::IsMember({"expert", "casual"}));
    // The range applies to a value that is given; without the switch checkJobs stays 0, which the
    // checker takes as one play per processor.
    app.add_option("--check-jobs", o.checkJobs, "With --check-levels: sub-levels played at once (default: one per processor)")
        ->check(CLI::Range(1, 256));
    app.add_flag("--serve-in-bursts", o.serveInBursts,
                 "With --autoplay or --soak: the bot holds finished dishes while the customers' patience is safe and "
                 "serves them together, for combos");
    app.add_option("--soak", o.soak, "Play N breakfast-house levels in a row with the bot, end panels included, and check the purse")
        ->check(CLI::Range(1, 100000));
    app.add_flag("--soak-map", o.soakMap,
                 "Play the first map from a fresh install with the bot until all its keys are collected and the next "
                 "town opens, checking the purse after every level");
    app.add_flag("--store-offline", o.store.offline, "The local test store cannot be reached (no network)");
    app.add_flag("--store-uninitialised", o.store.notInitialised, "The local test store never initialises");
    app.add_flag("--store-decline", o.store.declined, "The local test store declines every purchase");
    app.add_flag("--store-pending", o.store.pending,
                 "The local test store leaves a confirmed purchase pending until the next start");
    app.add_option("--cloud-dir", o.cloudDirs,
                   "A cloud folder (a synced folder) for a copy of the progress; repeat to offer several in the settings")
        ->check(CLI::Validator(
            [](std::string& text) { return text.empty() ? std::string("an empty path is refused") : std::string(); },
            "DIR"));
}

std::optional<int> RunGameAutomation(const GameAutomationOptions& game, engine::CommandLineOptions& options,
                                     engine::Engine& world) {
    InstallReplayHooks();
    // Read when the persistent managers make the test store.
    static TestStoreSettings storeSwitches;
    // The static copy outlives this call, so the pointer stored in TestStoreSettings::commandLine
    // stays valid while the app runs.
    storeSwitches = game.store;
    TestStoreSettings::commandLine = &storeSwitches;
    std::vector<std::string> cloudFolders;
    for (const std::string& folder : game.cloudDirs) {
        std::error_code error;
        const auto absolute = std::filesystem::absolute(folder, error);
        // With the working folder /data, "a/../cloud" becomes "/data/cloud". When the path cannot
        // be made absolute, the text is offered as it was typed.
        cloudFolders.push_back(error ? folder : absolute.lexically_normal().string());
    }
    CloudFolderChoice::Offer(std::move(cloudFolders));
    // A replay plays what was recorded, bot taps included; it chooses its
    // level and scene from the recording.
    if (!options.replay.empty()) return std::nullopt;
    if (!game.checkLevels.empty()) {
        LevelChecker::Options check;
        if (options.seed) check.seed = *options.seed;
        check.jobs = game.checkJobs;
        LevelChecker::ForPlayer(game.player, check);
        check.dataRoot = options.dataDir;
        return LevelChecker::Run(game.checkLevels, game.levelFile, check, std::cout);
    }
    if (game.soak > 0 || game.soakMap) {
        if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);
        if (options.seed) engine::Random::Seed(*options.seed);
        // The map soak gives up after a thousand levels.
        const SoakReport report =
            game.soakMap ? RunFirstMapSoak(world, 1000, &std::cout) : RunSoak(world, game.soak, &std::cout, game.serveInBursts ? AutoplayBot::PlayStyle::Bursts() : AutoplayBot::PlayStyle{});
        std::cout << report.Summary() << std::endl;
        return report.Ok() ? 0 : 1;
    }

    const SubLevels* chosen = nullptr;
    if (!game.level.empty()) {
        // The level of the table started with --scene (the breakfast house without one).
        const std::string table = LevelLibrary::TableNoOfScene(options.scene) != 0 ? options.scene : kBreakfastHouse;
        int levelNo = 0, subLevelNo = 0;
        // The assignment sits in the condition, so Find runs just when the text parsed, and a null
        // result is handled like bad text.
        if (!ParseLevelName(game.level, levelNo, subLevelNo) ||
            (chosen = LevelLibrary::Instance().Find(table, levelNo, subLevelNo)) == nullptr) {
            engine::Log::Write("There is no level " + game.level + " of " + table);
            return 2;
        }
        GamePlayState::CurrentLevel = chosen;
        // The event kitchen is set by the event's next level number, which
        // is the level a player plays there: it is set once the first scene
        // has read the progress.
        if (LevelLibrary::TableNoOfScene(table) == ServeItemCatalog::EventTableNo)
            CommandLineStart::eventLevelNo = levelNo;
    }
    if ((chosen || game.autoplay) && options.scene.empty()) options.scene = kBreakfastHouse;
    if (!game.autoplay) return std::nullopt;

    // Static so that the bot outlives this call: Attach ticks it for as long as it lives, and the
    // frame callback below reads its tap count.
    static std::shared_ptr<AutoplayBot> bot;
    bot = std::make_shared<AutoplayBot>(AutoplayBot::TapRate{},
                                        game.serveInBursts ? AutoplayBot::PlayStyle::Bursts() : AutoplayBot::PlayStyle{});
    AutoplayBot::Attach(world, bot);

    auto watch = std::make_shared<OutcomeWatch>();
    if (options.headless && !options.seconds) {
        // The run lasts as long as the level does.
        const SubLevels* level = chosen;
        // A timed level of 90 seconds gives a cap of 90 + 600 = 690. Without a chosen level, or
        // with one that is not timed, the checker's default limit stands in for the length.
        const double length = level && level->IsTimed() ? level->levelTime : LevelChecker::Options{}.customerLevelLimit;
        options.seconds = length + kHeadlessSpare;
        watch->quitAfterOutcome = true;
    }
    engine::Engine* engineOfRun = &world;
    world.AddFrameEndCallback([watch, engineOfRun] {
        const LevelOutcome outcome = LevelOutcome::Read();
        const double now = engineOfRun->GetTime().unscaledTime;
        if (!outcome.Decided()) {
            // An undecided level re-arms the report, so a run over several levels prints one line
            // for each outcome.
            watch->reported = false;
        } else if (!watch->reported) {
            watch->reported = true;
            watch->decidedAt = now;
            std::cout << outcome.Line() << "  taps " << (bot ? bot->Taps() : 0) << std::endl;
        }
        if (watch->quitAfterOutcome && watch->decidedAt >= 0.0 && now >= watch->decidedAt + kAfterOutcome)
            engineOfRun->Quit();
    });
    return std::nullopt;
}
