#pragma once

#include "engine/core/Math.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
class GameLivesController;
class GameLivesUserInterfaceInMap;
class LivesUserInterface;

// What BuildLivesDisplay made, for the screen to hook its own dialogue
// operations to.
struct LivesDisplay {
    GameLivesUserInterfaceInMap* counter = nullptr;  // on "Lives"
    engine::SceneObject* popUp = nullptr;            // "LivesPopUp", hidden
    engine::Button* addLivesButton = nullptr;        // "Lives/AddLives"
    engine::Button* closeButton = nullptr;           // "LivesPopUp/Panel/Close"
};

// The lives counter of the map and the menus, as a level designer would
// author it, under `canvas` (a 1920x1080 object at the world origin): a heart
// with the number of lives (or the unlimited-energy heart), the countdown and
// an add-lives button shown while no life is left; and its out-of-lives
// popup over the whole canvas (hidden). Also makes sure the lives manager
// exists (AddGameLivesController).
//
// With `popUpOwnedByScreen` false (menus), the add-lives button opens the
// popup and the close button, a free life or a refill closes it. A screen
// that runs its own dialogues (the map) passes true and hooks
// addLivesButton and closeButton to its own operations; the panel's closing
// then goes through GameLivesController::CloseEnergyDialogue only.
//
// Object names, for automation: Lives, Lives/Heart, Lives/Heart/Number,
// Lives/Unlimited, Lives/Timer, Lives/AddLives; LivesPopUp, LivesPopUp/Panel,
// LivesPopUp/Panel/Time, LivesPopUp/Panel/FreeLife, LivesPopUp/Panel/Refill,
// LivesPopUp/Panel/Close; LifeFlight (the heart a given life flies as, hidden).
//
// Call inside a scene builder or a HookBatch.
LivesDisplay BuildLivesDisplay(engine::SceneObject& canvas, engine::Vec2 position, bool popUpOwnedByScreen = false);

// Fills the panel of an out-of-lives popup that another screen shows and
// hides (the level's): title, countdown, free-life and refill buttons, wired
// to a LivesUserInterface added to `panel` and returned. `panel` is sized
// 900x620 or larger.
LivesUserInterface* BuildOutOfLivesPanel(engine::SceneObject& panel);

// The lives manager's object, "GameLivesController", at the root of the
// scene being built. The first one made in a run survives scene changes;
// later ones remove themselves.
GameLivesController* AddGameLivesController();
