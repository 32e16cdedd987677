/*
 * Builds the names under which progress is stored and reads and writes the on/off settings kept on
 * the device. The key methods only join text: a constant, the numbers and a map or event name,
 * without separators. The shorter overloads fill in the live map and restaurant from GamePlayState
 * and pass them to the full ones, so each key has its layout in one place. Changing the order of
 * the parts or a constant gives a different key, and values stored under the old one are no longer
 * found.
 */
#include "model/GameKeys.h"

#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Reachability.h"
#include "model/GamePlayState.h"

namespace {

std::string Decimal(int number) { return std::to_string(number); }

}  // namespace

// ---- composed keys ----

std::string GameKeys::MapLevelKey(const std::string& map) { return levelNoConst + map; }
// Reads the live map at the moment of the call; a key kept across a change of map still names the
// old one.
std::string GameKeys::MapLevelKey() { return MapLevelKey(GamePlayState::liveMapName); }

// Table 2 gives levelNoConst, then "2", then the map name.
std::string GameKeys::TableLevelKey(int tableNo, const std::string& map) {
    return levelNoConst + Decimal(tableNo) + map;
}
std::string GameKeys::TableLevelKey() { return TableLevelKey(GamePlayState::liveRestaurantName, GamePlayState::liveMapName); }

std::string GameKeys::EventLevelKey() { return levelNoConst + GamePlayState::CurrentActiveEventName; }

std::string GameKeys::MapKeyCountKey(const std::string& map) { return TotalKeysConst + map; }
std::string GameKeys::MapKeyCountKey() { return MapKeyCountKey(GamePlayState::liveMapName); }

std::string GameKeys::TableKeyCountKey(int tableNo, const std::string& map) {
    return TableKeysConstant + Decimal(tableNo) + map;
}
std::string GameKeys::TableKeyCountKey() { return TableKeyCountKey(GamePlayState::liveRestaurantName, GamePlayState::liveMapName); }

std::string GameKeys::LevelCompleteKey(const std::string& assetName, int tableNo, const std::string& map) {
    return assetName + Decimal(tableNo) + map;
}
std::string GameKeys::LevelCompleteKey(const std::string& assetName, int tableNo) {
    return LevelCompleteKey(assetName, tableNo, GamePlayState::liveMapName);
}
// The event name takes the place of the map, so an event's levels are kept apart from those of a
// map with another name.
std::string GameKeys::EventLevelCompleteKey(const std::string& assetName, int tableNo) {
    return LevelCompleteKey(assetName, tableNo, GamePlayState::CurrentActiveEventName);
}

std::string GameKeys::KeyBoxOpenedKey(int tableNo, const std::string& map) {
    return KeyBoxOpenedConst + Decimal(tableNo) + map;
}
std::string GameKeys::KeyBoxOpenedKey() { return KeyBoxOpenedKey(GamePlayState::liveRestaurantName, GamePlayState::liveMapName); }

std::string GameKeys::GiftRewardKey(int tableKeyCount, int tableNo, const std::string& map) {
    // Here the count comes before the constant: a count of 5 at table 2 gives "5",
    // GiftRewardConst, "2" and the map.
    return Decimal(tableKeyCount) + GiftRewardConst + Decimal(tableNo) + map;
}
std::string GameKeys::GiftRewardKey(int tableKeyCount) {
    return GiftRewardKey(tableKeyCount, GamePlayState::liveRestaurantName, GamePlayState::liveMapName);
}

std::string GameKeys::MapCompletedKey(const std::string& map) { return MapCompletedConst + map; }
std::string GameKeys::MapCompletedKey() { return MapCompletedKey(GamePlayState::liveMapName); }

std::string GameKeys::TutorialPlayedKey(int levelNo, int tableNo, const std::string& map) {
    // The level comes before the table: level 3 at table 2 puts "32" between the constant and the
    // map.
    return TutorialPlay + Decimal(levelNo) + Decimal(tableNo) + map;
}
std::string GameKeys::TutorialPlayedKey(int levelNo) {
    return TutorialPlayedKey(levelNo, GamePlayState::liveRestaurantName, GamePlayState::liveMapName);
}

std::string GameKeys::DailyAgendaKey(TaskType type) {
    // The task's name is part of the key, so a changed name leads to a new, unset entry.
    return std::string(TaskTypeName(type)) + DailyAgendaNameConst;
}

std::string GameKeys::AchievementKey(InsideGameRewardOnCompletingGoals kind) {
    return std::string(InsideGameRewardOnCompletingGoalsName(kind)) + AchievementCounterConst;
}

// ---- device preference properties ----

bool GameKeys::IsNotificationOn() { return engine::DevicePreferences::GetInt(MobileNotificationPrefKey, 1) == 1; }
// The number is stored as given, while the reader accepts only 1 as on; a stored 2 would read as
// off.
void GameKeys::IsNotificationOn(int value) { engine::DevicePreferences::SetInt(MobileNotificationPrefKey, value); }

// The fallback is 0 here, so the choice counts as not yet made until 1 is stored. Notifications,
// sound and music fall back to 1 and start switched on.
bool GameKeys::isDataSelectionDone() { return engine::DevicePreferences::GetInt(DataSelectionDonePrefKey, 0) == 1; }
void GameKeys::isDataSelectionDone(int value) { engine::DevicePreferences::SetInt(DataSelectionDonePrefKey, value); }

bool GameKeys::SoundState() { return engine::DevicePreferences::GetInt(SoundStatePrefKey, 1) == 1; }
void GameKeys::SoundState(int value) { engine::DevicePreferences::SetInt(SoundStatePrefKey, value); }

bool GameKeys::MusicState() { return engine::DevicePreferences::GetInt(MusicStatePrefKey, 1) == 1; }
void GameKeys::MusicState(int value) { engine::DevicePreferences::SetInt(MusicStatePrefKey, value); }

// Asked afresh on each call; no answer is kept here.
bool GameKeys::CheckInternetAvailable() { return engine::Reachability::IsReachable(); }
