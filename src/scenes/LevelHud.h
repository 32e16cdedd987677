#pragma once

namespace engine {
class SceneObject;
}
class GamingInterfaceController;

// Builds what a level designer would author for every level scene: the
// head-up display (limit counter, main target with its progress bar, side
// target, the icons of the boosters on, gem total, pause button, cupcake and
// candy buttons), the popup backdrop, the target popup, the pause popup with
// the booster bar, and the end-of-level popups (OutcomePopups.h), under
// `canvas` (a 1920x1080 object at the world origin), and wires every
// reference, sprite list, phrase key list and button of `controller`.
//
// Object names (paths under the canvas) are stable, for automation:
//   HUD/LimitCounter/Icon, HUD/LimitCounter/Text, HUD/Target/Icon,
//   HUD/Target/Achieved, HUD/Target/Total, HUD/Target/Bar/Fill,
//   HUD/SideTarget/Icon, HUD/Gems/Text, HUD/PauseButton, HUD/CakeButton,
//   HUD/SweetButton, HUD/ActiveBoosters/Slot1..Slot5, PopUpBackdrop,
//   TargetPopUp, PausePopUp, PausePopUp/ResumeButton, PausePopUp/LeaveButton,
//   PausePopUp/Boosters/... (BoosterBar.h), the popups of OutcomePopups.h,
//   IconFlight.
//
// Call inside a scene builder or a HookBatch, so the controller's creation
// hook sees the wired references.
void BuildLevelHud(engine::SceneObject& canvas, GamingInterfaceController& controller);
