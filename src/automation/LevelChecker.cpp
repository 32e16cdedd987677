/*
 * Plays every sub-level of a restaurant table with the autoplay bot, without waiting for the
 * clock, and reports how each went. Run finds the levels and calls PlayAll for the main player
 * and, if wanted, for the other player and the upgraded kitchen. PlayAll forks one child process
 * per play, because a play sets process-wide state such as the data folder, the random seed and
 * the current level. Each child runs PlayOne and sends its result back as JSON through a pipe.
 * PlayAll then keeps the worst play of each sub-level, and Run turns the lists into lines,
 * summaries and an exit code.
 */
#include "automation/LevelChecker.h"

#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "audio/SoundCatalog.h"
#include "automation/FullyUpgradedKitchen.h"
#include "economy/GameBusinessModel.h"
#include "engine/core/Engine.h"
#include "engine/platform/Audio.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/SilentAudio.h"
#include "level/LevelFileReader.h"
#include "level/LevelLibrary.h"
#include "model/GamePlayState.h"
#include "model/RestLevels.h"
#include "model/ServeItemCatalog.h"
#include "persistence/GameProgressSavor.h"
#include "scenes/PersistentManagers.h"
#include "scenes/SceneCatalog.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// A timed level ends at its countdown; this much more means something is stuck.
constexpr double kTimedLevelGrace = 120.0;

// The scene is one the game can build (a table whose kitchen exists).
bool HasScene(const std::string& sceneName) {
    engine::Engine world;
    RegisterGameScenes(world);
    return world.HasScene(sceneName);
}

std::string Name(int levelNo, int subLevelNo) { return std::to_string(levelNo) + "-" + std::to_string(subLevelNo); }

// Where a fully upgraded kitchen is bought before its level loads: nothing
// but the persistent managers, so the progress store has read its files.
const char* const kUpgradeScene = "LevelCheckerUpgrades";

// The progress store reads its files at the end of its first frame; the level
// scene's kitchen reads the upgrades when the level first runs, so they are
// bought in a scene of their own, one frame before the level is loaded.
std::string OpenProgressStore(engine::Engine& world) {
    // Nothing to do when the store is already open. An empty string means success here and in the
    // two callers below; anything else is the problem text that ends the play.
    if (GameProgressSavor::instance != nullptr) return "";
    world.RegisterScene(kUpgradeScene, [](engine::Scene&) {
        engine::HookBatch batch;
        BuildPersistentManagers();
    });
    if (!world.LoadSceneNow(kUpgradeScene)) return "could not open the upgrade scene";
    world.Step(kFrame);
    if (GameProgressSavor::instance == nullptr) return "no progress store to upgrade the kitchen in";
    return "";
}

std::string BuyEveryUpgrade(engine::Engine& world, int tableNo) {
    if (std::string problem = OpenProgressStore(world); !problem.empty()) return problem;
    // An empty list counts as a failure, so a base kitchen is not reported as an upgraded one.
    if (UpgradeKitchenFully(tableNo).empty()) return "table " + std::to_string(tableNo) + " has no upgrades to buy";
    return "";
}

// The event table's kitchen grows with event progress: a player plays event
// level N while the event's next level is N, so that is what it is set to.
std::string ReachEventLevel(engine::Engine& world, int levelNo) {
    if (std::string problem = OpenProgressStore(world); !problem.empty()) return problem;
    GameBusinessModel::EventLevelNo(levelNo);
    return "";
}

std::string Signed(int value) { return (value >= 0 ? "+" : "") + std::to_string(value); }

// Carries a result from the child to PlayAll. FromJson must read the same keys with matching
// types, so a field added to the result has to be added to both or it is lost on the way. The
// state travels as a number, which works because both ends are the same program.
nlohmann::json ToJson(const LevelChecker::Result& r) {
    const LevelOutcome& o = r.outcome;
    return {{"state", static_cast<int>(o.state)}, {"levelNo", o.levelNo},   {"subLevelNo", o.subLevelNo},
            {"kind", o.targetKind},                {"achieved", o.achieved}, {"target", o.target},
            {"reason", o.reason},                  {"played", r.playedSeconds}, {"taps", r.taps},
            {"problem", r.problem}};
}

// Returns false for text that is cut short, is not an object, lacks a key or holds text where a
// number belongs. Parsing is told not to throw, but at() and get() do, hence the catch. Fields
// read before a failure keep their new values.
bool FromJson(const std::string& text, LevelChecker::Result& r) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    try {
        r.outcome.state = static_cast<LevelOutcome::State>(j.at("state").get<int>());
        r.outcome.levelNo = j.at("levelNo").get<int>();
        r.outcome.subLevelNo = j.at("subLevelNo").get<int>();
        r.outcome.targetKind = j.at("kind").get<std::string>();
        r.outcome.achieved = j.at("achieved").get<int>();
        r.outcome.target = j.at("target").get<int>();
        r.outcome.reason = j.at("reason").get<std::string>();
        r.playedSeconds = j.at("played").get<double>();
        r.taps = j.at("taps").get<int>();
        r.problem = j.at("problem").get<std::string>();
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    return true;
}

// A folder of the checker's own; in memory when the machine has one, so the
// progress store's saves cost no disk writes.
std::filesystem::path MakeTemporaryRoot() {
    std::error_code error;
    std::filesystem::path base = "/dev/shm";
    if (!std::filesystem::is_directory(base, error) || access(base.c_str(), W_OK) != 0)
        base = std::filesystem::temp_directory_path(error);
    std::string pattern = (base / "shortorder-check-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so `pattern` holds the real name afterwards.
    // An empty path tells the caller that no folder was made.
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

// One play of one sub-level with one seed. `level` points into the caller's RestLevels, which must
// outlive the run; `pid` and `pipe` are the parent's side of the play, and a pipe below zero marks
// one that is not running.
struct Job {
    const SubLevels* level = nullptr;
    size_t subLevel = 0;  // index of its sub-level in table order
    uint64_t seed = 0;
    pid_t pid = -1;
    int pipe = -1;
    std::string output;
};

}  // namespace

// Runs one level to its end in the calling process and overwrites process-wide state, so plays at
// the same time need separate processes. The folder, the seed and the current level are set before
// the engine exists, and the upgrades or the event level before the level scene loads. A failed
// preparation ends the play early with its text in the result.
LevelChecker::Result LevelChecker::PlayOne(const SubLevels& level, const std::string& sceneName,
                                           const std::string& dataFolder, const Options& options) {
    Result result;
    // Filled in first so that a play that fails before the level runs can still be named in the
    // report.
    result.outcome.levelNo = level.levelNo;
    result.outcome.subLevelNo = level.subLevelNo;
    engine::DataFolder::Set(dataFolder);
    engine::Random::Seed(options.seed);
    GamePlayState::CurrentLevel = &level;
    GamePlayState::sceneToLoad = sceneName;

    auto world = std::make_unique<engine::Engine>();
    RegisterGameScenes(*world);
    if (options.kitchen == Options::Kitchen::fullyUpgraded) {
        result.problem = BuyEveryUpgrade(*world, LevelLibrary::TableNoOfScene(sceneName));
        if (!result.problem.empty()) return result;
    }
    if (LevelLibrary::TableNoOfScene(sceneName) == ServeItemCatalog::EventTableNo) {
        result.problem = ReachEventLevel(*world, level.levelNo);
        if (!result.problem.empty()) return result;
    }
    if (!world->LoadSceneNow(sceneName)) {
        result.problem = "there is no scene " + sceneName;
        return result;
    }
    AutoplayBot bot(options.rate);
    // A timed level of 60 seconds may run for 180 seconds of game time before it counts as stuck.
    const double limit = level.IsTimed() ? level.levelTime + kTimedLevelGrace : options.customerLevelLimit;
    for (;;) {
        // Frame times are measured when the caller asks for them. They reach the caller's own list
        // just when PlayOne is called directly; a forked play fills its own copy.
        if (options.frameSeconds) {
            const auto start = std::chrono::steady_clock::now();
            world->Step(kFrame);
            options.frameSeconds->push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        } else {
            world->Step(kFrame);
        }
        if (engine::SilentAudio* silent = engine::Audio::Silent()) silent->Advance(kFrame);
        bot.Tick();
        const LevelOutcome outcome = LevelOutcome::Read();
        // A frame with no level in play is not copied, so the level numbers set above, or the last
        // real outcome, survive.
        if (outcome.state != LevelOutcome::State::NoLevel) result.outcome = outcome;
        if (outcome.Decided()) break;
        if (world->GetTime().time > limit) {
            result.problem = "did not end after " + std::to_string(static_cast<int>(limit)) + " s";
            break;
        }
    }
    result.playedSeconds = world->GetTime().unscaledTime;
    result.taps = bot.Taps();
    world.reset();
    GamePlayState::CurrentLevel = nullptr;
    return result;
}

std::vector<LevelChecker::Result> LevelChecker::PlayAll(const RestLevels& levels, const std::string& sceneName,
                                                        const Options& options) {
    std::vector<Job> jobs;
    size_t subLevels = 0;
    const int seeds = std::max(1, options.seeds);
    for (const Level& level : levels.levels)
        for (const SubLevels& sub : level.subLevels) {
            for (int s = 0; s < seeds; ++s) {
                Job job;
                job.level = &sub;
                job.subLevel = subLevels;
                // With seed 7 and three seeds, a sub-level is played with 7, 8 and 9, and all
                // three jobs share one subLevel index.
                job.seed = options.seed + static_cast<uint64_t>(s);
                jobs.push_back(std::move(job));
            }
            ++subLevels;
        }
    std::vector<Result> plays(jobs.size());
    for (size_t i = 0; i < jobs.size(); ++i) {
        plays[i].outcome.levelNo = jobs[i].level->levelNo;
        plays[i].outcome.subLevelNo = jobs[i].level->subLevelNo;
    }

    std::filesystem::path root = options.dataRoot;
    const bool temporary = root.empty();
    if (temporary) root = MakeTemporaryRoot();
    // hardware_concurrency may return 0 when the count is unknown; the outer max still gives one
    // play at a time.
    const int parallel = std::max(1, options.jobs > 0 ? options.jobs : static_cast<int>(std::thread::hardware_concurrency()));

    // Sounds are synthesised once per process and kept: made here, before the
    // plays fork, every play shares them instead of spending most of its time
    // making them again.
    SoundCatalog::SynthesiseAll();
    std::fflush(nullptr);  // nothing buffered may be written twice by the children
    size_t next = 0;
    std::vector<size_t> running;
    auto start = [&](size_t index) {
        Job& job = jobs[index];
        const std::filesystem::path folder =
            root / ("check-" + Name(job.level->levelNo, job.level->subLevelNo) + "-seed" + std::to_string(job.seed));
        std::error_code ignored;
        // Level, sub-level and seed are all in the name, such as check-3-2-seed7, so plays running
        // side by side have their own progress files. Leftovers are deleted to keep old progress
        // out of a new play.
        std::filesystem::remove_all(folder, ignored);
        std::filesystem::create_directories(folder, ignored);
        int fds[2];
        if (::pipe(fds) != 0) {
            plays[index].problem = "could not start (no pipe)";
            return;
        }
        // The parent closes its write end right after the fork, before another child is started. A
        // later child therefore cannot inherit it and hold the pipe open, and the parent sees the
        // end of the data as soon as this child is done.
        const pid_t pid = fork();
        if (pid == 0) {
            ::close(fds[0]);
            engine::Log::SetEcho(false);
            Options one = options;
            one.seed = job.seed;
            const Result played = PlayOne(*job.level, sceneName, folder.string(), one);
            const std::string text = ToJson(played).dump();
            size_t written = 0;
            // write may take just part of the text, so the rest is sent in further rounds. After
            // an error the child gives up and the parent finds incomplete JSON.
            while (written < text.size()) {
                const ssize_t n = ::write(fds[1], text.data() + written, text.size() - written);
                if (n <= 0) break;
                written += static_cast<size_t>(n);
            }
            ::close(fds[1]);
            // _exit skips the static destructors and the flushing of stdio buffers copied from the
            // parent, which are the parent's business.
            _exit(0);
        }
        ::close(fds[1]);
        if (pid < 0) {
            ::close(fds[0]);
            plays[index].problem = "could not start (no process)";
            return;
        }
        job.pid = pid;
        job.pipe = fds[0];
        running.push_back(index);
    };

    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < parallel) start(next++);
        if (running.empty()) continue;
        // Read whatever the running children have written; a child is done when its pipe closes.
        std::vector<pollfd> polls;
        for (size_t index : running) polls.push_back(pollfd{jobs[index].pipe, POLLIN, 0});
        // Waits without a time limit until a child writes or closes its pipe. A failed wait, for
        // instance after a signal, is simply repeated.
        if (::poll(polls.data(), polls.size(), -1) < 0) continue;
        for (size_t i = 0; i < polls.size(); ++i) {
            if (polls[i].revents == 0) continue;
            Job& job = jobs[running[i]];
            char buffer[4096];
            // At most 4096 bytes are taken per round, and the rest is reported again by the next
            // poll. A return of 0 is the end of the data; an error is treated the same way.
            const ssize_t n = ::read(job.pipe, buffer, sizeof buffer);
            if (n > 0) {
                job.output.append(buffer, static_cast<size_t>(n));
                continue;
            }
            ::close(job.pipe);
            // The job is just marked here and erased after the loop, because polls[i] and
            // running[i] must keep matching until then.
            job.pipe = -1;
            // Waiting also removes the finished child from the process table, and the status tells
            // a crash from an exit without a usable result.
            int status = 0;
            ::waitpid(job.pid, &status, 0);
            Result& result = plays[running[i]];
            if (!FromJson(job.output, result)) {
                result.problem = WIFSIGNALED(status) ? "crashed (signal " + std::to_string(WTERMSIG(status)) + ")"
                                                     : "ended without a result";
            }
        }
        running.erase(std::remove_if(running.begin(), running.end(), [&](size_t index) { return jobs[index].pipe < 0; }),
                      running.end());
    }
    if (temporary && !root.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    // Per sub-level the worst play: a lost one, else the smallest margin. The
    // time played counts every play.
    std::vector<Result> results(subLevels);
    std::vector<bool> filled(subLevels, false);
    std::vector<double> played(subLevels, 0.0);
    for (size_t i = 0; i < jobs.size(); ++i) {
        const size_t k = jobs[i].subLevel;
        const Result& play = plays[i];
        played[k] += play.playedSeconds;
        // With margins of 5 and 2 and then a loss, the 2 replaces the 5 and the loss replaces the
        // 2. Nothing replaces a loss, and of equal margins the first seed's play stays.
        const bool worse = !filled[k] || (results[k].Won() && (!play.Won() || play.outcome.Margin() < results[k].outcome.Margin()));
        if (worse) results[k] = play;
        filled[k] = true;
    }
    for (size_t k = 0; k < subLevels; ++k) results[k].playedSeconds = played[k];
    return results;
}

std::string LevelChecker::Line(const Result& result) {
    if (result.problem.empty()) return result.outcome.Line();
    return Name(result.outcome.levelNo, result.outcome.subLevelNo) + " lost  " + result.problem;
}

std::string LevelChecker::Line(const Result& base, const Result& fullKitchen) {
    return Line(base) + Column("full kitchen", fullKitchen);
}

std::string LevelChecker::Column(const std::string& name, const Result& play) {
    const std::string column = "  " + name + " ";
    if (play.Won()) return column + Signed(play.outcome.Margin());
    // "3-2 lost  crashed (signal 11)" is cut after its first space, which gives "lost  crashed
    // (signal 11)".
    const std::string lost = Line(play);
    // The play's own line without its sub-level name, which the line's start gave.
    return column + lost.substr(lost.find(' ') + 1);
}

bool LevelChecker::ForPlayer(const std::string& name, Options& options) {
    if (name == "expert") {
        options.rate = AutoplayBot::TapRate::Expert();
        options.otherRate = AutoplayBot::TapRate::Casual();
        options.otherPlayer = "casual";
    } else if (name == "casual") {
        options.rate = AutoplayBot::TapRate::Casual();
        options.otherRate = AutoplayBot::TapRate::Expert();
        options.otherPlayer = "expert";
    } else {
        return false;
    }
    options.player = name;
    return true;
}

// Prints each loss up to and including level kCasualLevels and returns 1 if there was one. An
// empty list returns 0, so a run without casual plays is not failed here.
int LevelChecker::CasualExitCode(const std::vector<Result>& casual, std::ostream& out) {
    int code = 0;
    for (const Result& r : casual) {
        if (r.Won() || r.outcome.levelNo > kCasualLevels) continue;
        out << "A casual player must win every sub-level of the first " << kCasualLevels << " levels: " << Line(r)
            << "\n";
        code = 1;
    }
    return code;
}

// Play time adds up won and lost results alike, while the smallest margin is taken from won ones,
// the first of equals. 1200 seconds played in 60 are shown as "1200 s of play in 60.00 s (20x real
// time)".
std::string LevelChecker::Summary(const std::string& sceneName, const std::vector<Result>& results, double wallSeconds) {
    int won = 0;
    double played = 0.0;
    const Result* tightest = nullptr;
    for (const Result& r : results) {
        played += r.playedSeconds;
        if (!r.Won()) continue;
        ++won;
        if (tightest == nullptr || r.outcome.Margin() < tightest->outcome.Margin()) tightest = &r;
    }
    std::ostringstream line;
    line << sceneName << ": " << won << " of " << results.size() << " sub-levels won";
    if (tightest)
        line << ", smallest margin " << (tightest->outcome.Margin() >= 0 ? "+" : "") << tightest->outcome.Margin() << " ("
             << Name(tightest->outcome.levelNo, tightest->outcome.subLevelNo) << ")";
    line.setf(std::ios::fixed);
    line.precision(0);
    line << "; " << played << " s of play in ";
    line.precision(2);
    line << wallSeconds << " s";
    if (wallSeconds > 0.0) {
        line.precision(0);
        line << " (" << played / wallSeconds << "x real time)";
    }
    return line.str();
}

// An empty list returns 1, so a check that played nothing does not count as a success.
int LevelChecker::ExitCode(const std::vector<Result>& results) {
    for (const Result& r : results)
        if (!r.Won()) return 1;
    return results.empty() ? 1 : 0;
}

int LevelChecker::Run(const std::string& sceneName, const std::string& levelFile, const Options& options,
                      std::ostream& out) {
    const int tableNo = LevelLibrary::TableNoOfScene(sceneName);
    if (tableNo == 0 || !HasScene(sceneName)) {
        out << "The level checker plays the restaurant tables whose kitchens are built; it cannot play " << sceneName
            << "\n";
        return 2;
    }
    const RestLevels* levels = nullptr;
    // Declared out here because `levels` may point into it until the end of the function.
    LevelFileResult read;
    if (levelFile.empty()) {
        levels = LevelLibrary::Instance().Levels(sceneName);
        if (levels == nullptr)
            for (const LevelIssue& issue : LevelLibrary::Instance().Issues(sceneName)) out << issue.Line() << "\n";
    } else {
        read = LevelFileReader::ReadFile(levelFile);
        for (const LevelIssue& issue : read.Errors()) out << issue.Line() << "\n";
        if (read.Ok() && read.tableNo != tableNo)
            out << levelFile << ": the levels of table " << read.tableNo << ", not of " << sceneName << "\n";
        else
            levels = read.levels.get();
    }
    if (levels == nullptr) {
        out << "No levels to check for " << sceneName << "\n";
        return 2;
    }
    // The main and the other player's plays both start from this copy, so they differ in tap rate
    // alone; the full kitchen run keeps the main player's rate.
    Options base = options;
    base.kitchen = Options::Kitchen::base;
    auto begin = std::chrono::steady_clock::now();
    const std::vector<Result> results = PlayAll(*levels, sceneName, base);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::vector<Result> other;
    double otherWall = 0.0;
    if (options.otherPlayerColumn) {
        Options second = base;
        second.rate = options.otherRate;
        begin = std::chrono::steady_clock::now();
        other = PlayAll(*levels, sceneName, second);
        otherWall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    std::vector<Result> full;
    double fullWall = 0.0;
    // The event table grows with event progress; it has no upgrades to buy.
    if (options.fullKitchenColumn && tableNo != ServeItemCatalog::EventTableNo) {
        Options upgraded = options;
        upgraded.kitchen = Options::Kitchen::fullyUpgraded;
        begin = std::chrono::steady_clock::now();
        full = PlayAll(*levels, sceneName, upgraded);
        fullWall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    for (size_t i = 0; i < results.size(); ++i) {
        std::string line = Line(results[i]);
        if (i < other.size()) line += Column(options.otherPlayer, other[i]);
        if (i < full.size()) line += Column("full kitchen", full[i]);
        out << line << "\n";
    }
    const std::string mainName = options.player == "expert" ? sceneName : sceneName + " (" + options.player + " player)";
    out << Summary(mainName, results, wall) << "\n";
    if (!other.empty())
        out << Summary(sceneName + " (" + options.otherPlayer + " player)", other, otherWall) << "\n";
    if (!full.empty()) out << Summary(sceneName + " with the full kitchen", full, fullWall) << "\n";
    // Upgrades are never needed: the base kitchen alone decides, with the
    // main player winning everything and a casual one the first levels.
    const std::vector<Result>& casual = options.player == "casual" ? results : other;
    // When the main player is the expert and the other column is off, this list is empty and adds
    // no failure.
    const int casualCode = CasualExitCode(casual, out);
    out.flush();
    const int code = ExitCode(results);
    return code != 0 ? code : casualCode;
}
