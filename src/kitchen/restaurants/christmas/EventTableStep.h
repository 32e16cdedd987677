#pragma once
#include <array>
#include <cstddef>

// How the Christmas table's items grow: not with kitchen upgrades but with
// the player's progress on the event. Each event item holds two event level
// numbers (its levelUpNos) at which it steps up to level 1 and to level 2.
namespace EventTableStep {

using LevelUpNos = std::array<int, 2>;

// The player's event progress: EventLevelNo, the next event level to play.
int EventLevel();

// `start` (the level the item had before: 0 or an upgrade read from its key),
// raised to 1 once `eventLevel` reaches levelUpNos[0] and to 2 once it
// reaches levelUpNos[1].
int Level(int start, const LevelUpNos& levelUpNos, int eventLevel);
// The same at the player's current event progress.
inline int Level(int start, const LevelUpNos& levelUpNos) { return Level(start, levelUpNos, EventLevel()); }

// values[level], with the level held to 0..2 (a saved upgrade outside the
// range must not read past the array).
template <class T>
T At(const std::array<T, 3>& values, int level) {
    return values[static_cast<std::size_t>(level < 0 ? 0 : (level > 2 ? 2 : level))];
}

}  // namespace EventTableStep
