#pragma once

namespace engine {
class SceneObject;
}
class GameSettingController;
class Menu;

// The main menu's "Quit the game?" popup: a small dialogue on a dark
// backdrop that swallows taps, hidden until asked for. "Yes" quits through
// `menu` (Enter and Space press it), "No" closes it again (Esc and Android's
// back button press it); it opens and closes with the settings panel's
// motion (`motion`).
//
// Objects: "QuitBackdrop/QuitDialogue" with "Question", "YesButton",
// "NoButton".
// Returns the dialogue (open it with motion->DisplaySettingSubMenu).
engine::SceneObject* BuildQuitConfirmation(engine::SceneObject& canvas, GameSettingController& motion, Menu& menu);
