#pragma once
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Button;
class SceneObject;
}
class InterimLevelPicker;
class RestLevelsAndKitchenUtensilUpgradeController;

// Builds a map's level list popup, hidden, as the child "LevelList" of
// `canvas` (build it after the map's own buttons and before the map's other
// popups, so it draws over the map and its close button hears Back first);
// a table of the map opens it with OpenTable(tableNo). Its popups (key,
// gift box, table, coins and gem offers) are children of `canvas` too.
// `tableButtons` are the map's four table buttons (index = table number - 1),
// shown locked or open by the keys on the map. Returns an empty handle
// (nothing built) without a picker.
//
// The controller is on "Canvas/LevelListController", always active.
// Object names, for automation (under Canvas/LevelList):
//   Panel/Title, Panel/CloseButton, Panel/Tabs/{LevelsTab,IngredientsTab,StationsTab}
//   Panel/Levels/Content/Level<N> (Number, Lock, Key, Star1..3), Row<N>,
//     GiftBox (Box, Keys, Step, Bar, ClaimButton), Selection, KeyFlight
//   Panel/Items<T>/Content/<item class>, Panel/Stations<T>/Content/<item class>
//     (Picture, Name, Dot1..3, Lock, Recommended)
//   Details/Playable (Title, TargetIcon, TargetValue, SideTarget, Limit,
//     LimitValue, Stars/Star1..3, Stars/Key, Recommended, Boosters, PlayButton),
//     Details/Completed
//   UpgradeDetails (Name, Picture, Unlocked/{Label, Change/From, Change/To,
//     Final, Time, Dot1..3, Cost/Text, UpgradeButton, TrialButton}, Locked/Text)
// and under Canvas: KeyPopUp/Panel, GiftInfo/Panel, GiftReward/Panel,
// TablePopUp/Panel (OpenButton, CloseButton), CoinsOffer/Panel (PayButton,
// CloseButton), UpgradeGemOffer/Panel (ShopButton, CloseButton), Balloons.
engine::Ref<RestLevelsAndKitchenUtensilUpgradeController> BuildLevelListPopup(
    engine::SceneObject& canvas, engine::Ref<InterimLevelPicker> picker, std::vector<engine::Button*> tableButtons = {});
