#pragma once
#include <initializer_list>

#include "engine/core/InputAction.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
class GamingInterfaceController;

// Builds the end-of-level popups of a level scene under `canvas` (hidden,
// drawn above everything built before) and wires them to `controller`:
//
//   WinPopUp            Title, Ribbon/Stars/Star1..3, Level, Coins/Text, Combo,
//                       Twice, Key, DoubleRewardButton, DoubleRewardCount,
//                       Button (continue), ContinuePoint, Confetti (its pieces)
//   LosePopUp           Title, Reason, Chef, Target/Icon, Target/Achieved,
//                       Target/Total, Level, LifeLost, ReplayButton, Button
//                       (back to the map)
//   OfferPopUp          Title, PaidOption (Icon, Label, Price/Icon, Price/Text,
//                       Tick), FreeOption (Icon, Label, Tick), Center, Name,
//                       OkButton, Button (no thanks: the level is lost)
//   ReplayPopUp         Title, Level, Target/Icon, Target/Value, SideTarget,
//                       Boosters (the booster panel), BoostCounter/Picture,
//                       BoostCounter/Text, ReplayButton/Label, MapButton
//   ZeroLivesPopUp      Panel (the out-of-lives panel), Panel/CloseButton
//   GemOffer            Backdrop, Panel, Panel/ShopButton, Panel/CloseButton
//   GemTotal            Text: the gem total shown over the gem offer and the
//                       booster bar's purchase popup
//   Purse, CoinFlight   the coin total the win's coins fly to, and their layer
//
// Keys: Back (Escape, Android's back button) takes each popup's way out
// (continue, back to the map, no thanks, close), Submit (Return, Space) its
// default button (continue, replay, OK, shop, close).
//
// Call inside a scene builder or a HookBatch, after the controller's other
// popups, so the controller's creation hook sees the wired references.
void BuildOutcomePopups(engine::SceneObject& canvas, GamingInterfaceController& controller);

// The gem offer's panel ("Panel", hidden, under `parent`): its title, gems,
// text, a shop button (the shop, or its coming-soon toast) and a close
// button handed back for the screen to wire. The level's GemOffer and the
// map's upgrade screen both show it.
engine::SceneObject* BuildGemOfferPanel(engine::SceneObject& parent, engine::Button** closeButton);

// Puts key shortcuts on a popup's button: each action given presses it while
// nothing covers its popup. Returns the button.
engine::Button* PopUpKeys(engine::Button* button, std::initializer_list<engine::InputAction> actions);
