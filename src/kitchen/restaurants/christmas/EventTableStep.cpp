/*
 * Turns the player's event progress into an item level.
 */
#include "kitchen/restaurants/christmas/EventTableStep.h"

#include "economy/GameBusinessModel.h"

namespace EventTableStep {

int EventLevel() { return GameBusinessModel::EventLevelNo(); }

// With levelUpNos {8, 15}, event level 7 keeps start, 8 gives 1 and 15 passes both tests and ends
// at 2.
int Level(int start, const LevelUpNos& levelUpNos, int eventLevel) {
    int level = start;
    if (eventLevel >= levelUpNos[0]) level = 1;
    if (eventLevel >= levelUpNos[1]) level = 2;
    return level;
}

}  // namespace EventTableStep
