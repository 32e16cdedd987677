/*
 * Answers level queries from a per-scene cache that is filled on first use. Levels, Issues and
 * Find all go through Load, so whichever comes first for a scene does the disk read and the
 * logging. Load checks the name, has LevelFileReader parse the file, compares table numbers, then
 * stores the outcome in entries.
 */
#include "level/LevelLibrary.h"

#include <cctype>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "level/LevelFileReader.h"
#include "model/ServeItemCatalog.h"

namespace {

// Scene names come from code and the command line; keep them inside the folder.
bool IsPlainSceneName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        // The cast matters: isalnum is undefined for negative char values. Dots and slashes fail
        // here, so "../x" is rejected at its first character.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    }
    return true;
}

}  // namespace

LevelLibrary& LevelLibrary::Instance() {
    static LevelLibrary library(engine::DataFolder::AssetPath("levels"));
    return library;
}

LevelLibrary::LevelLibrary(std::filesystem::path folder) : folder(std::move(folder)) {}

int LevelLibrary::TableNoOfScene(std::string_view sceneName) {
    if (sceneName == "BreakFastRes") return 1;
    if (sceneName == "BurgerShopRes") return 2;
    if (sceneName == "DonutShopRes") return 3;
    if (sceneName == "SeaFoodRes") return 4;
    if (sceneName == "ChristmasTableRes") return ServeItemCatalog::EventTableNo;
    return 0;
}

LevelLibrary::Entry& LevelLibrary::Load(const std::string& sceneName) {
    // Failed loads are cached too, so a bad file is neither read nor logged again.
    if (auto found = entries.find(sceneName); found != entries.end()) return found->second;

    Entry entry;
    std::string fileName = sceneName + ".json";
    if (!IsPlainSceneName(sceneName)) {
        entry.issues.push_back(
            LevelIssue{true, fileName, "", "\"" + sceneName + "\" is not a level scene name"});
    } else {
        LevelFileResult result = LevelFileReader::ReadFile(folder / fileName);
        entry.issues = std::move(result.issues);
        entry.levels = std::move(result.levels);
        int expected = TableNoOfScene(sceneName);
        // An expected number of 0 means the scene has no known table, so any tableNo passes.
        // BurgerShopRes.json saying tableNo 1 is dropped, since 2 is expected.
        if (entry.levels && expected != 0 && result.tableNo != expected) {
            entry.issues.push_back(LevelIssue{true, fileName, "tableNo",
                                              "is " + std::to_string(result.tableNo) + " but " +
                                                  sceneName + " is table " +
                                                  std::to_string(expected)});
            entry.levels.reset();
        }
    }
    for (const LevelIssue& issue : entry.issues) engine::Log::Write("Level data " + issue.Line());
    if (!entry.levels) {
        engine::Log::Write("Level data " + fileName + ": not loaded; levels of " + sceneName +
                           " cannot start");
    }
    // Map nodes do not move when other scenes are added, so the returned reference stays valid.
    return entries.emplace(sceneName, std::move(entry)).first->second;
}

const RestLevels* LevelLibrary::Levels(const std::string& sceneName) {
    return Load(sceneName).levels.get();
}

const std::vector<LevelIssue>& LevelLibrary::Issues(const std::string& sceneName) {
    return Load(sceneName).issues;
}

const SubLevels* LevelLibrary::Find(const std::string& sceneName, int levelNo, int subLevelNo) {
    const RestLevels* levels = Levels(sceneName);
    if (!levels) return nullptr;
    for (const Level& level : levels->levels) {
        for (const SubLevels& sub : level.subLevels) {
            // Matches the numbers stored in the sub-level, not vector positions; with duplicates
            // the first wins.
            if (sub.levelNo == levelNo && sub.subLevelNo == subLevelNo) return &sub;
        }
    }
    return nullptr;
}
