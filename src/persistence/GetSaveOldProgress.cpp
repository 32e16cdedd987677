/*
 * Moves saved level progress from keys without a map name to keys that carry one, by editing the
 * progress store's shared int list in place. The scene's level lists drive the renames: each
 * sub-level supplies an old key to look for, and a completed one also carries its table's total
 * key along. The static instance pointer follows the component's life, and both clean-up paths
 * clear it only when it points at themselves.
 */
#include "persistence/GetSaveOldProgress.h"

#include "engine/core/Engine.h"
#include "model/GameKeys.h"
#include "model/GamePlayState.h"
#include "persistence/GameProgressSavor.h"
#include "persistence/ProgressStore.h"

GetSaveOldProgress* GetSaveOldProgress::Instance = nullptr;

GetSaveOldProgress::~GetSaveOldProgress() {
    if (Instance == this) Instance = nullptr;
}

void GetSaveOldProgress::RenameOldKeys(PrefList<PrefInt>& list, const std::vector<RestLevels>& rests,
                                       const std::string& liveMapName) {
    const std::string& totalKeys = GameKeys::TotalKeysConst;
    const std::string& tableKeys = GameKeys::TableKeysConstant;
    for (const RestLevels& rest : rests) {
        for (const Level& level : rest.levels) {
            for (const SubLevels& subLevel : level.subLevels) {
                const std::string table = std::to_string(subLevel.tableNo);
                const std::string oldKey = subLevel.assetName + table;
                const PrefInt* old = list.FindFirst(oldKey);
                // Only a value of exactly 1 counts as completed. A table with no such sub-level
                // keeps its old total key as well, because that rename sits behind this test.
                if (!old || old->prefValue != 1) continue;
                list.Rename(oldKey, oldKey + liveMapName);
                list.Rename(totalKeys + table + "Table", tableKeys + table + liveMapName);
            }
            // Rename returns false once the old key is gone, so repeating this for later levels
            // does no harm.
            list.Rename(totalKeys, totalKeys + liveMapName);
        }
    }
}

void GetSaveOldProgress::SaveOldProgress(ProgressStore& store) {
    // Both names now share one list, so the renames below show up in the store without copying
    // anything back.
    prefIntListOld = store.prefIntList;
    RenameOldKeys(*prefIntListOld, rests, GamePlayState::liveMapName);
    store.isOldDataReplaced(true);
}

void GetSaveOldProgress::OnCreated() {
    if (Instance && Instance != this) {
        if (engine::Engine::HasCurrent()) engine::Engine::Current().Destroy(this);
        return;
    }
    Instance = this;
}

void GetSaveOldProgress::OnFirstRun() {
    if (GameProgressSavor::instance) prefIntListOld = GameProgressSavor::instance->store.prefIntList;
}

void GetSaveOldProgress::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}
