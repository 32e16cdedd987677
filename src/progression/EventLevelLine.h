#pragma once
#include <string>

#include "model/RestLevels.h"

// The event map's line of levels, without its widgets. Event progress is
// apart from the maps: the next level to play is EventLevelNo (1 on a fresh
// install) and each level is done once its first sub-level is marked
// completed for the event. Only the first sub-level of an event level is
// ever offered.
class EventLevelLine {
public:
    EventLevelLine() = delete;

    // The number the map's play button shows: EventLevelNo, but never past
    // the last level.
    static int PlayButtonNumber(const RestLevels& levels);
    // At least two digits: 1 is "01", 12 is "12".
    static std::string TwoDigits(int number);

    // Every event level has been played: EventLevelNo is past the last one.
    static bool IsFinished(const RestLevels& levels);

    // The first sub-level of the first level whose first sub-level is not
    // completed for the event; nullptr when there is none.
    static const SubLevels* NextLevel(const RestLevels& levels);

    // What the level dialogue shows for a sub-level: the main target icon
    // (0 coins, 1 dishes, 2 likes) and value, the side target icon (-1 none)
    // and the title number.
    struct Dialogue {
        int targetIcon = 0;
        int targetValue = 0;
        int sideTargetIcon = -1;
        std::string levelNumber;
    };
    static Dialogue DialogueOf(const SubLevels& subLevel);

    // The development aid that skips event levels: walks the levels in
    // order, marking each first sub-level completed and adding 1 to
    // EventLevelNo, while EventLevelNo is below `levelNo` (the first level
    // is always walked). Does nothing when the device preference
    // "SkipTestLevelEvent" is 1.
    static void SkipAllSubLevelCompleteEventMap(const RestLevels& levels, int levelNo);
    static inline const std::string SkipTestLevelEventKey = "SkipTestLevelEvent";
};
