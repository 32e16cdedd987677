#pragma once

namespace engine {
class SceneObject;
}
class GamingInterfaceController;

// Builds the end-of-level popups of a level scene under `canvas` (hidden,
// drawn above everything built before) and wires them to `controller`:
//
//   WinPopUp            Title, Level, Coins/Text, Combo, Twice, Key,
//                       DoubleRewardButton, DoubleRewardCount, Button (continue),
//                       ContinuePoint, Confetti
//   LosePopUp           Title, Chef, Target/Icon, Target/Achieved, Target/Total,
//                       Level, ReplayButton, Button (back to the map)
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
//
// Call inside a scene builder or a HookBatch, after the controller's other
// popups, so the controller's creation hook sees the wired references.
void BuildOutcomePopups(engine::SceneObject& canvas, GamingInterfaceController& controller);
