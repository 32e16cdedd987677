#pragma once

namespace engine {
class SceneObject;
}
class PlayFab_MainMenuUI;

// The main menu's cloud panels, over everything else on `canvas`:
// "CloudBackdrop" (the dimming container) holding "ProgressSelection"
// (device column "Device", cloud column "Cloud", each with "Gems", "Coins",
// "TableLevel", "Map", "Date"; buttons "DeviceButton", "CloudButton",
// "CloseButton"), "ProgressWarning" ("OkButton") and "NoInternet"
// ("OkButton"); and the line "FetchingLine" at the bottom of the screen.
// Returns the panel's component, its references wired.
PlayFab_MainMenuUI* BuildCloudPanels(engine::SceneObject& canvas);
