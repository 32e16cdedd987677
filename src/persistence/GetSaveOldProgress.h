#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "model/RestLevels.h"
#include "persistence/PrefInt.h"
#include "persistence/PrefList.h"

class ProgressStore;

// Renames, once, the level keys that an older version of the game wrote
// without a map name, so that their progress counts on the first map:
//   <sub-level name><table>            -> <sub-level name><table><map>   (completed levels only)
//   "TotalKeys"<table>"Table"          -> "TableTotalKeys"<table><map>
//   "TotalKeys"                        -> "TotalKeys"<map>
// The progress store runs it right after loading its files while
// "IsOldDataReplaceWithNewOne" is not 1; it then sets that flag.
//
// Hooks:
//  OnCreated    the first instance registers itself in `Instance`; a later
//               one removes its own component.
//  OnFirstRun   takes the store's working int list.
class GetSaveOldProgress : public engine::Component {
    ENGINE_COMPONENT(GetSaveOldProgress)
public:
    static GetSaveOldProgress* Instance;

    // Every table's level lists, set in the scene.
    std::vector<RestLevels> rests;
    // The store's working int list, which the migration changes in place.
    std::shared_ptr<PrefList<PrefInt>> prefIntListOld;

    GetSaveOldProgress() = default;
    GetSaveOldProgress(const GetSaveOldProgress& other) = default;
    ~GetSaveOldProgress() override;

    // Migrates the store's working int list and marks the migration done.
    void SaveOldProgress(ProgressStore& store);

    // The renames alone, on any int list; `liveMapName` is the map the old
    // progress belongs to.
    static void RenameOldKeys(PrefList<PrefInt>& list, const std::vector<RestLevels>& rests,
                              const std::string& liveMapName);

    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;
};
