#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

// The town maps: "Hometown_Map" (the four restaurants of the first map, 65
// keys to the next map "Italy_Map") and "Italy_Map" (the last map, back to
// "Hometown_Map", its restaurants still to come). Each is one
// MapUserInterfaceHandler on the object "Map" and a canvas:
//
//   Canvas/Town (a scroll view dragged sideways) / Streets / Table1..4
//     (each with Open, Locked, Signpost/Keys)
//   Canvas/BackButton, Canvas/TopBar (Coins/Value, Gems/Value, Gems/AddGems),
//   Canvas/Lives, Canvas/SettingsButton
//   Canvas/PiggyBank (Bar, Gems, BuyButton, Ready), ShopButton,
//     FreeGemsButton, EventMapButton, KeysButton (Keys), PreviousMapButton,
//     NextMapButton
//   Canvas/MapBackdrop / FindKeys, KeyInfo, TableLocked, MapCompleted,
//     ComingSoon, FreeGems (dialogues, hidden)
//   Canvas/LevelList (the first map only), Canvas/LivesPopUp, the settings
//   panels, Canvas/Balloons, Canvas/StopClicker.
void BuildHometownMapScene(engine::Scene& scene);
void BuildItalyMapScene(engine::Scene& scene);
void RegisterMapScenes(engine::Engine& world);
