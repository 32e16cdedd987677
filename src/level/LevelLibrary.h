#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level/LevelIssue.h"
#include "model/RestLevels.h"

// Owns every table's levels for the life of the process. A table scene's
// levels are read from <folder>/<scene>.json the first time they are asked
// for and are never reloaded or freed, so pointers into them (such as
// GamePlayState::CurrentLevel) stay valid. A missing or broken file gives no
// levels: each of its problems is written to the debug log once and kept in
// Issues(). Main thread only.
class LevelLibrary {
public:
    // The game's library, reading from the asset folder's "levels".
    static LevelLibrary& Instance();

    // A library over another folder (tests, tools).
    explicit LevelLibrary(std::filesystem::path folder);
    LevelLibrary(const LevelLibrary&) = delete;
    LevelLibrary& operator=(const LevelLibrary&) = delete;

    // The scene's levels, or nullptr when its file is missing or has errors.
    const RestLevels* Levels(const std::string& sceneName);
    // Errors and warnings of the scene's file (reads it if not read yet).
    const std::vector<LevelIssue>& Issues(const std::string& sceneName);
    // A sub-level by the numbers the player sees; nullptr when there is none.
    const SubLevels* Find(const std::string& sceneName, int levelNo, int subLevelNo);

    // Table number of a restaurant scene ("BreakFastRes" is 1); 0 when the
    // scene is not one of the four map tables.
    static int TableNoOfScene(std::string_view sceneName);

    const std::filesystem::path& Folder() const { return folder; }

private:
    struct Entry {
        std::unique_ptr<RestLevels> levels;
        std::vector<LevelIssue> issues;
    };

    Entry& Load(const std::string& sceneName);

    std::filesystem::path folder;
    std::map<std::string, Entry> entries;
};
