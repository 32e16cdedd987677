#pragma once
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}
class InterimLevelPicker;
class RestLevelsAndKitchenUtensilUpgradeController;

// Builds a map's level list popup, hidden, as the child "LevelList" of
// `canvas`; a table of the map opens it with OpenTable(tableNo). Its level
// buttons start their sub-level through `picker`. Returns an empty handle
// (nothing built) without a picker.
engine::Ref<RestLevelsAndKitchenUtensilUpgradeController> BuildLevelListPopup(engine::SceneObject& canvas,
                                                                              engine::Ref<InterimLevelPicker> picker);
