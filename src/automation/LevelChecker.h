#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "automation/AutoplayBot.h"
#include "automation/LevelOutcome.h"

struct RestLevels;
struct SubLevels;

// Proves a table's levels winnable: the autoplay bot plays every sub-level
// headless, each on a fresh data folder (the base kitchen, no upgrades, no
// boosters, no cupcakes), and the checker reports per sub-level whether it
// was won, the progress against the target and the margin:
//
//     3-2 won  coins 64/50  margin +14
//     4-1 lost  dishes 11/14  margin -3  (time up)
//
// then one summary line. Run plays everything a second time with the kitchen
// fully upgraded and adds that play's margin to each line, and a second
// summary; only the base kitchen's results decide the exit code:
//
//     3-2 won  coins 64/50  margin +14  full kitchen +31
//
// With the other player's column (the casual player's, unless --player
// casual made it the main one) the line carries "  casual +4" before the full
// kitchen, and a third summary follows; a casual player must win every
// sub-level of the first kCasualLevels levels, or the exit code is 1.
//
// Each play runs in a child process of its own
// (several at once), so one level cannot leave state behind for the next, and
// a crash shows as that sub-level's failure.
class LevelChecker {
public:
    struct Options {
        AutoplayBot::TapRate rate;
        // Each sub-level is played once per seed, seed, seed + 1, ...; which
        // customer character comes (and so how long the walks take) is random.
        // The worst play is the one reported.
        uint64_t seed = 1;
        int seeds = 3;
        // Sub-levels played at once; 0 plays one per processor.
        int jobs = 0;
        // Each sub-level's data folder is made fresh under this folder; empty
        // uses a temporary folder (in memory when the machine has one).
        std::string dataRoot;
        // Game seconds after which a customer-count level counts as never ending.
        double customerLevelLimit = 1800.0;
        // When set, PlayOne appends the wall time of each frame (seconds,
        // the engine's step alone, not the bot's tap).
        std::vector<double>* frameSeconds = nullptr;
        // The kitchen a play starts with: nothing upgraded, or every item of
        // the table bought up to its final level before the level loads.
        enum class Kitchen { base, fullyUpgraded };
        Kitchen kitchen = Kitchen::base;
        // Run: also play with the fully upgraded kitchen and report its margins.
        bool fullKitchenColumn = true;
        // Run: also play as the other player (`otherRate`, named `otherPlayer`)
        // with the base kitchen and report its margins. `player` names `rate`.
        std::string player = "expert";
        bool otherPlayerColumn = true;
        AutoplayBot::TapRate otherRate = AutoplayBot::TapRate::Casual();
        std::string otherPlayer = "casual";
    };

    // The first levels of each table a casual player must win, every sub-level.
    static constexpr int kCasualLevels = 3;
    // The options for `--player expert|casual`: that player's rate, the other as the second column.
    // False for another name.
    static bool ForPlayer(const std::string& name, Options& options);

    struct Result {
        LevelOutcome outcome;
        // Real seconds a player would have spent (popups included), until the
        // outcome; for a sub-level of PlayAll, all its plays together.
        double playedSeconds = 0.0;
        int taps = 0;
        // Set when the sub-level could not be played to an outcome ("did not end", "crashed ...").
        std::string problem;

        bool Won() const { return problem.empty() && outcome.state == LevelOutcome::State::Won; }
    };

    // Plays one sub-level in this process, in an engine of its own, on `dataFolder`.
    static Result PlayOne(const SubLevels& level, const std::string& sceneName, const std::string& dataFolder,
                          const Options& options);
    // Plays every sub-level of `levels` once per seed, each play in a child
    // process; one result per sub-level (its worst play), in table order.
    static std::vector<Result> PlayAll(const RestLevels& levels, const std::string& sceneName, const Options& options);

    static std::string Line(const Result& result);
    // The line with the play of the fully upgraded kitchen after it:
    // "  full kitchen +31", or "  full kitchen lost  dishes 11/14  margin -3  (time up)".
    static std::string Line(const Result& base, const Result& fullKitchen);
    // A line's column for another play of the same sub-level: "  casual +4",
    // or "  casual lost  dishes 11/14  margin -3  (time up)".
    static std::string Column(const std::string& name, const Result& play);
    // 1 when the casual player lost a sub-level of the first kCasualLevels
    // levels (its lines name them, in `out`), else 0.
    static int CasualExitCode(const std::vector<Result>& casual, std::ostream& out);
    // "BreakFastRes: 45 of 45 sub-levels won, smallest margin +3 (7-2); 3120 s of play in 2.1 s (1486x real time)"
    static std::string Summary(const std::string& sceneName, const std::vector<Result>& results, double wallSeconds);
    // 0 when every sub-level was won, 1 otherwise.
    static int ExitCode(const std::vector<Result>& results);

    // The command line's --check-levels: reads the scene's shipped levels (or
    // `levelFile` when given), plays them all and prints the lines to `out`.
    // Returns the exit code: 0 all won, 1 one lost, 2 nothing to check (an
    // unknown table, a broken level file; the reason goes to `out`).
    static int Run(const std::string& sceneName, const std::string& levelFile, const Options& options,
                   std::ostream& out);
};
