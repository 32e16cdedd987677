#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

// The seasonal event map "EventMap": a winter scene with one play button
// for the event's line of levels. Objects:
//
//   Map (MapUserInterfaceHandler), EventManagers (LevelAndItemUpgradeManagerOfEvent,
//     EventRewardManager)
//   Canvas/Winter, Canvas/Title, Canvas/BackButton, Canvas/TopBar (Coins/Value,
//     Gems/Value), Canvas/Lives, Canvas/EventPlayButton (Number)
//   Canvas/MapBackdrop / EventLevelDialogue (Title/Number, Target/Value,
//     SideTarget, PlayButton, CloseButton), EventCompleted (OkButton),
//     SurpriseReward (Picture, Caption, CollectButton) (hidden)
//   Canvas/LivesPopUp, Canvas/StopClicker
//
// The event table's scene is "ChristmasTableRes"; its levels are
// assets/levels/ChristmasTableRes.json.
void BuildEventMapScene(engine::Scene& scene);
void RegisterEventMapScene(engine::Engine& world);
