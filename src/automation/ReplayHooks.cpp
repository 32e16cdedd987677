/*
 * Puts three callbacks into static members of engine::AutomationHooks, so installing them again
 * simply replaces them. describeStart writes the chosen level as a "level" entry such as "3-2",
 * and applyStart turns that text back into a level from the library. All three work on
 * GamePlayState::CurrentLevel, which may be null.
 */
#include "automation/ReplayHooks.h"

#include <string>
#include <utility>
#include <vector>

#include "automation/GameAutomationOptions.h"
#include "engine/automation/AutomationHooks.h"
#include "model/GamePlayState.h"
#include "level/GamingInterfaceController.h"
#include "level/LevelLibrary.h"
#include "model/SubLevels.h"

namespace {

const std::string kBreakfastHouse = "BreakFastRes";

std::string LevelName(const SubLevels& level) {
    return std::to_string(level.levelNo) + "-" + std::to_string(level.subLevelNo);
}

}  // namespace

void InstallReplayHooks() {
    engine::AutomationHooks::describeStart = [] {
        std::vector<std::pair<std::string, std::string>> entries;
        if (const SubLevels* level = GamePlayState::CurrentLevel) entries.emplace_back("level", LevelName(*level));
        return entries;
    };
    engine::AutomationHooks::applyStart = [](const std::string& key, const std::string& value) {
        // CurrentLevel is assigned last, so another key, unreadable text or a level the library
        // does not have returns false and leaves the earlier choice in place.
        if (key != "level") return false;
        int levelNo = 0, subLevelNo = 0;
        if (!ParseLevelName(value, levelNo, subLevelNo)) return false;
        const SubLevels* level = LevelLibrary::Instance().Find(kBreakfastHouse, levelNo, subLevelNo);
        if (!level) return false;
        GamePlayState::CurrentLevel = level;
        return true;
    };
    engine::AutomationHooks::currentLevel = []() -> std::string {
        const SubLevels* level = GamePlayState::CurrentLevel;
        if (!GamingInterfaceController::instance || !level) return {};
        return "table " + std::to_string(level->tableNo) + " level " + LevelName(*level);
    };
}
