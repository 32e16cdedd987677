#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What automation can ask of the game without knowing it. The game fills
// these in when its services start (the progress store sets the progress
// setters); until then a scenario line that needs one fails with a clear
// message instead of doing nothing.
struct AutomationHooks {
    // Store a game progress value under a key (the scenario's
    // `progress int|float|string KEY VALUE`).
    static inline std::function<void(const std::string& key, int value)> setProgressInt;
    static inline std::function<void(const std::string& key, float value)> setProgressFloat;
    static inline std::function<void(const std::string& key, const std::string& value)> setProgressString;

    // Replays: what the game adds to a recording's start state (the level
    // to play, for instance), and how it takes such an entry back when a
    // replay starts (false: an entry it does not know or cannot use).
    static inline std::function<std::vector<std::pair<std::string, std::string>>()> describeStart;
    static inline std::function<bool(const std::string& key, const std::string& value)> applyStart;
    // The level being played ("BreakFastRes 1-1"), empty between levels: the
    // game's recording of the last level played follows it.
    static inline std::function<std::string()> currentLevel;

    // Empties every hook (test fixtures).
    static void Reset();
};

}  // namespace engine
