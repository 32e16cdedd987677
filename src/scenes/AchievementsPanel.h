#pragma once
#include "engine/core/Handle.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
class PrizeChestBox;
class ProgressManager;
class RestLevelsAndKitchenUtensilUpgradeController;

// The goals panel over the whole of `canvas`, built hidden: a scrolling list
// of one card per goal (title, the tier's description, medal and gems, the
// counter on a bar, three stars, the claim button), copied by the manager
// from a hidden template card. `mapButton` opens it and carries the badge
// shown while a tier waits ("<button>/Badge").
//
// Object names, for automation: GoalsPopUp, GoalsPopUp/Panel,
// .../Panel/Goals/Content/Card_<kind> (each with Title, Description, Medal,
// Gems, Bar/Value, Bar/Total, Star0 … Star2, Claim, Completed), .../Panel/Close.
//
// Call inside a scene builder or a HookBatch.
engine::Ref<ProgressManager> BuildAchievementsPanel(engine::SceneObject& canvas, engine::Button* mapButton);

// The key chest of the level list, inside its popup `levelList` ("LevelList"),
// and the popup that shows what a locked chest holds, over `canvas`. The
// chest is handed to `list` (its prizeChest).
//
// Object names: LevelList/PrizeChest (Chest, Keys, Total, Bar, Collect, Opened),
// PrizeChestPopUp/Panel (Booster, Coins, Gems, Close).
engine::Ref<PrizeChestBox> BuildPrizeChest(engine::SceneObject& canvas, engine::SceneObject& levelList,
                                           RestLevelsAndKitchenUtensilUpgradeController& list);
