/*
 * Answers questions about event progress from two stored facts, the event level number and the
 * completion mark of each level's first sub-level. The play button and the finished test use the
 * number, while the next level is found by the marks. The skipping aid advances both together.
 */
#include "progression/EventLevelLine.h"

#include <algorithm>

#include "economy/GameBusinessModel.h"
#include "engine/platform/DevicePreferences.h"

using GBM = GameBusinessModel;

namespace {
int LevelCount(const RestLevels& levels) { return static_cast<int>(levels.levels.size()); }
}  // namespace

int EventLevelLine::PlayButtonNumber(const RestLevels& levels) {
    return std::min(GBM::EventLevelNo(), LevelCount(levels));
}

std::string EventLevelLine::TwoDigits(int number) {
    // The sign is set aside so that only digits are padded: -5 becomes "-05".
    std::string text = std::to_string(number < 0 ? -number : number);
    if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
    return number < 0 ? "-" + text : text;
}

// With 10 levels, number 10 is still to be played and 11 means finished.
bool EventLevelLine::IsFinished(const RestLevels& levels) { return LevelCount(levels) < GBM::EventLevelNo(); }

const SubLevels* EventLevelLine::NextLevel(const RestLevels& levels) {
    for (const Level& level : levels.levels) {
        if (level.subLevels.empty()) continue;
        const SubLevels& first = level.subLevels.front();
        if (!GBM::GetEventLevelCompleteState(first)) return &first;
    }
    return nullptr;
}

EventLevelLine::Dialogue EventLevelLine::DialogueOf(const SubLevels& subLevel) {
    Dialogue dialogue;
    if (subLevel.sideTarget >= 1) dialogue.sideTargetIcon = subLevel.sideTarget - 1;
    // In the order dishes, coins, likes: the last positive one stays.
    const struct {
        int value;
        int icon;
    } targets[] = {{subLevel.dishes, 1}, {subLevel.coins, 0}, {subLevel.thumbsUp, 2}};
    // With 12 dishes and 30 likes, the result is icon 2 with value 30.
    for (const auto& target : targets) {
        if (target.value <= 0) continue;
        dialogue.targetIcon = target.icon;
        dialogue.targetValue = target.value;
    }
    dialogue.levelNumber = TwoDigits(subLevel.levelNo);
    return dialogue;
}

void EventLevelLine::SkipAllSubLevelCompleteEventMap(const RestLevels& levels, int levelNo) {
    if (engine::DevicePreferences::GetInt(SkipTestLevelEventKey, 0) == 1) return;
    for (const Level& level : levels.levels) {
        if (!level.subLevels.empty()) GBM::SetLevelCompleteStateOfEvent(level.subLevels.front());
        GBM::EventLevelNo(GBM::EventLevelNo() + 1);
        // Tested after the step: from 1 with levelNo 3, two levels are walked.
        if (GBM::EventLevelNo() >= levelNo) break;
    }
}
