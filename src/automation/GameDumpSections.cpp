/*
 * Connects the game's state to the engine's automation. InstallGameDumpSections registers
 * PlayState and Progress as builders of dump sections, and sets three hooks that write progress
 * values. The builders only read: one from the statics of GamePlayState, the other from the store
 * of the GameProgressSavor singleton. Writes go through GameBusinessModel instead of touching the
 * store's lists directly.
 */
#include "automation/GameDumpSections.h"

#include <nlohmann/json.hpp>

#include "economy/GameBusinessModel.h"
#include "engine/automation/AutomationHooks.h"
#include "engine/automation/Dump.h"
#include "model/GamePlayState.h"
#include "model/SubLevels.h"
#include "persistence/GameProgressSavor.h"

namespace {

nlohmann::json PlayState() {
    using S = GamePlayState;
    nlohmann::json j;
    if (const SubLevels* level = S::CurrentLevel) {
        j["CurrentLevel"] = {{"assetName", level->assetName},
                             {"levelNo", level->levelNo},
                             {"subLevelNo", level->subLevelNo},
                             {"tableNo", level->tableNo}};
    } else {
        // An explicit null keeps the key in the dump, so a reader needn't tell a missing key from
        // a missing level.
        j["CurrentLevel"] = nullptr;
    }
    j["aciveLevelNumber"] = S::aciveLevelNumber;
    j["currentSubLevelNo"] = S::currentSubLevelNo;
    j["liveRestaurantName"] = S::liveRestaurantName;
    j["liveMapName"] = S::liveMapName;
    j["isEventMapPlayed"] = S::isEventMapPlayed;
    j["gamePaused"] = S::gamePaused;
    j["isLvlEnd"] = S::isLvlEnd;
    j["fireProofSideTargetActive"] = S::fireProofSideTargetActive;
    j["ChanceoErnMoreCoinsBosterSideTargetActive"] = S::ChanceoErnMoreCoinsBosterSideTargetActive;
    j["dontTreshItemIfSideIsActive"] = S::dontTreshItemIfSideIsActive;
    j["currentActiveReward"] = static_cast<int>(S::currentActiveReward);
    j["rewardSet"] = S::rewardSet;
    j["sceneToLoad"] = S::sceneToLoad;
    j["isLoadingSceneOpenFromGamePlay"] = S::isLoadingSceneOpenFromGamePlay;
    j["restGuidnessCompleted"] = S::restGuidnessCompleted;
    return j;
}

// Serves the int and float lists, whose records both carry a plain prefKey and prefValue. A null
// list gives an empty array, just as an empty list does.
template <class List>
nlohmann::json Records(const List* list) {
    nlohmann::json out = nlohmann::json::array();
    if (list == nullptr) return out;
    for (const auto& record : *list) out.push_back({{"prefKey", record.prefKey}, {"prefValue", record.prefValue}});
    return out;
}

nlohmann::json Progress() {
    GameProgressSavor* savor = GameProgressSavor::instance;
    // Becomes JSON null, which a reader can tell apart from a store that exists but holds three
    // empty arrays.
    if (savor == nullptr) return nullptr;
    const ProgressStore& store = savor->store;
    nlohmann::json j;
    j["int"] = Records(store.prefIntList.get());
    j["float"] = Records(store.prefFloatList.get());
    // String records can't go through Records, because their prefValue may be unset and must be
    // dereferenced. An unset value is dumped as null and so stays distinct from an empty string.
    nlohmann::json strings = nlohmann::json::array();
    if (store.prefStringList)
        for (const auto& record : *store.prefStringList) {
            nlohmann::json value = nullptr;
            if (record.prefValue) value = *record.prefValue;
            strings.push_back({{"prefKey", record.prefKey}, {"prefValue", value}});
        }
    j["string"] = strings;
    return j;
}

}  // namespace

void InstallGameDumpSections() {
    engine::Dump::AddSection("playState", PlayState);
    engine::Dump::AddSection("progress", Progress);
    using Hooks = engine::AutomationHooks;
    // One hook per value type, since the model has a separate setter for each.
    Hooks::setProgressInt = [](const std::string& key, int value) { GameBusinessModel::Set_Int_PreferenceValue(key, value); };
    Hooks::setProgressFloat = [](const std::string& key, float value) {
        GameBusinessModel::Set_Float_PreferenceValue(key, value);
    };
    Hooks::setProgressString = [](const std::string& key, const std::string& value) {
        GameBusinessModel::Set_String_PreferenceValue(key, value);
    };
}
