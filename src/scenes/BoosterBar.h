#pragma once

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}
class GameBoosterController;
class GameBoosterUserInterFaceController;
class GameBoostUserInterfaceController;
class TableGameBoosterUserInterFaceController;

// Builders of the booster screens, as a level designer would author them.
//
// Every booster panel has the same five buttons, named by booster:
//   <root>/Boosters/Row/AutoServe, .../InstantCook, .../DoubleCoins,
//   .../ComboExtender, .../NoBurn
// each with the children Icon (unlocked picture), Lock (locked picture),
// Badge/Count (stock), Tick; the toast point <root>/Boosters/ToastPoint; and
// the purchase popup <root>/Boosters/PurchaseLayer/PurchasePopUp with Title,
// Picture, Price/Text, BuyButton, CloseButton, GemTotal/Text (and
// Description, Stock for the variant panel). Call inside a scene builder or
// a HookBatch.

// The five buttons and the purchase popup under `root` (the row at
// `rowPosition`, local to root), wired to `panel`. Without `ownGemTotal`
// the screen wires a gem total of its own to the panel (diamondShwingArea,
// totalDiamondValues).
void BuildBoosterButtons(engine::SceneObject& root, GameBoosterUserInterFaceController& panel,
                         engine::Vec2 rowPosition, bool ownGemTotal = true);

// The level's booster bar: its buttons and purchase popup inside the pause
// popup, its five icon slots in the head-up display ("<hud>/ActiveBoosters/
// Slot1".."Slot5"); the bar component sits on ActiveBoosters, which is
// always shown, so it pays for the pre-selected boosters when the level
// starts. The screen wires the purchase popup's gem total.
TableGameBoosterUserInterFaceController* BuildInLevelBoosterBar(engine::SceneObject& hud,
                                                                engine::SceneObject& pausePopUp,
                                                                engine::Vec2 rowPosition);

// The pre-level booster panel (the variant that sends the player to the
// shop when gems are short), as "<parent>/BoosterPanel" at `position`.
GameBoostUserInterfaceController* BuildBoosterSelectionPanel(engine::SceneObject& parent, engine::Vec2 position);

// The booster inventory's object, "GameBoosterController", at the root of
// the scene being built, unless one exists already (the first one made in a
// run survives scene changes).
GameBoosterController* AddGameBoosterController();
