/*
 * Moves game progress between the play state, the progress store and the scenes. Counters are
 * added up straight in the store through GameBusinessModel, while the trial list lives in memory
 * and is mirrored to the store as JSON text. Scene changes go through a loading scene that finds
 * its target in shared state. Because per-map and per-table keys follow liveMapName and
 * liveRestaurantName, the naming pass switches both for a while and then puts them back.
 */
#include "economy/GameConstentController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "economy/GameBusinessModel.h"
#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"

namespace {

using GBM = GameBusinessModel;

// Daily tasks count only from this first-map level on.
constexpr int kDailyTasksFromLevel = GameConstentController::noBurnBoostUnlockLevel;

std::string Decimal(int number) { return std::to_string(number); }

}  // namespace

// ---- counters ----

void GameConstentController::ModifyDailyAgendaValue(TaskType dailyTaskType, int valueToADD) {
    // Progress made below the unlock level is dropped, not saved up for later.
    if (GBM::IntroLevelMap1() < kDailyTasksFromLevel) return;
    // Only today's four tasks carry the device flag 1.
    if (engine::DevicePreferences::GetInt(TaskTypeName(dailyTaskType), 0) != 1) return;
    const std::string key = DailyAgendaKey(dailyTaskType);
    // A missing entry counts as 0, so a stored 3 with valueToADD 2 becomes 5.
    GBM::Set_Int_PreferenceValue(key, GBM::Get_Int_PreferenceValue(key, 0) + valueToADD);
}

// Unlike daily tasks, achievements count from the first level on, with no level or device-flag
// check.
void GameConstentController::UpdateAchievementsValue(InsideGameRewardOnCompletingGoals insideGameRewardOnCompletingGoalsType,
                                                     int valueToADD) {
    const std::string key = AchievementKey(insideGameRewardOnCompletingGoalsType);
    GBM::Set_Int_PreferenceValue(key, GBM::Get_Int_PreferenceValue(key, 0) + valueToADD);
}

// ---- scenes ----

bool GameConstentController::LoadShop(bool isShowBoostShop) {
    // A repeated call reports success but leaves ShowBoostDialogue as the first call set it.
    if (isShopOpened) return true;
    if (!engine::Engine::HasCurrent()) {
        engine::Log::Write("GameConstentController: no engine, the shop was not opened");
        return false;
    }
    // Until the game has a shop scene the caller says so itself; asking the
    // engine for a scene it does not have would only log an error.
    if (!engine::Engine::Current().HasScene(gameShopSceneName)) return false;
    isShopOpened = true;
    ShowBoostDialogue = isShowBoostShop;
    // A shop that cannot load must not stay marked open, or it never opens again.
    if (!engine::Engine::Current().LoadSceneAdditive(gameShopSceneName)) isShopOpened = false;
    return isShopOpened;
}

void GameConstentController::LoadScene(const std::string& sceneName, bool isAdressableScene) {
    // Both values are recorded before the engine check, so they change even when nothing is
    // loaded.
    isContentBundleScene = isAdressableScene;
    sceneToLoad = sceneName;
    if (!engine::Engine::HasCurrent()) {
        engine::Log::Write("GameConstentController: no engine, \"" + sceneName + "\" was not loaded");
        return;
    }
    engine::Tweens::KillAll();
    // Loads the loading scene, not the target, which waits in sceneToLoad.
    engine::Engine::Current().LoadSceneAsync(loadingSceneName);
}

// ---- naming pass ----

void GameConstentController::GiveNameToTheGameMapAndToTheRestaurant() {
    const int rememberedTable = liveRestaurantName;
    const std::string rememberedMap = liveMapName;

    for (size_t i = 0; i < mapSceneNames.size(); ++i) {
        // Must precede the TotalLevelNumber read, whose key is built from liveMapName.
        liveMapName = mapSceneNames[i];
        // A map past the first counts once its next level is 2 or more; later ones overwrite
        // earlier ones.
        if (i != 0 && GBM::TotalLevelNumber() < 2) continue;
        GBM::Set_String_PreferenceValue(LastUnlockMap, liveMapName);
        // Only the first map has table scene names.
        if (i != 0) continue;
        for (size_t t = 0; t < firstMapTableSceneNames.size(); ++t) {
            const int tableNo = static_cast<int>(t) + 1;
            // Selects the entry LevelNumberTable reads. With levels 5, 1 and 3 on tables 1 to 3,
            // table 2 is skipped and table 3 is stored.
            liveRestaurantName = tableNo;
            // Not a break: a later table that was played still wins.
            if (tableNo == 1 || GBM::LevelNumberTable() >= 2) {
                GBM::Set_String_PreferenceValue(LastUnlockTable, firstMapTableSceneNames[t]);
                GBM::Set_String_PreferenceValue(LastUnlockTableNo, Decimal(tableNo));
            }
        }
    }

    // Without this, later per-table and per-map reads would use the last entries visited.
    liveRestaurantName = rememberedTable;
    liveMapName = rememberedMap;
}

// ---- trial list ----

void GameConstentController::StoreTrailValue(const std::string& keyValue) {
    // Duplicates are kept. The whole list is rewritten, so ReadTrialValue has to run first or the
    // saved keys are replaced.
    trailDataStore.push_back(keyValue);
    GBM::Set_String_PreferenceValue(TrailVersionKeys, nlohmann::json(trailDataStore).dump());
}

void GameConstentController::ReadTrialValue() {
    const std::string text = GBM::Get_String_PreferenceValue(TrailVersionKeys, "");
    if (text.empty()) return;
    // With exceptions off, malformed text gives a discarded value, which fails the is_array test
    // below.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    const bool allStrings = parsed.is_array() && std::all_of(parsed.begin(), parsed.end(),
                                                             [](const nlohmann::json& e) { return e.is_string(); });
    if (!allStrings) {
        engine::Log::Write("GameConstentController: the stored trial list is not a JSON list of keys; it was ignored");
        return;
    }
    // Replaces the list in memory instead of merging with it.
    trailDataStore = parsed.get<std::vector<std::string>>();
}

bool GameConstentController::InTrialRelease(const std::string& key) {
    return std::find(trailDataStore.begin(), trailDataStore.end(), key) != trailDataStore.end();
}

void GameConstentController::ResetTrailUpgradeSettings() {
    // List and store are cleared together; otherwise the next ReadTrialValue would bring the old
    // keys back.
    trailDataStore.clear();
    GBM::Set_String_PreferenceValue(TrailVersionKeys, "");
}

// ---- tests ----

void GameConstentController::ResetForTests() {
    GamePlayState::ResetForTests();
    GameFlags::ResetForTests();
}
