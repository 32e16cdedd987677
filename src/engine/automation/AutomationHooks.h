#pragma once
#include <functional>
#include <string>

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

    // Empties every hook (test fixtures).
    static void Reset();
};

}  // namespace engine
