#pragma once
#include "engine/core/Handle.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
class DaytoDayTasksCoordinator;

// The day-to-day tasks panel over the whole of `canvas`, built hidden: four
// task cards (title, description, progress bar, 2-gem reward, Go/Claim and
// replace buttons, a done mark), the countdown to the next set, the bar of
// claims and the gift chest. Open it with coordinator->Open(); it stays shut
// below level 10 of the first map.
//
// With `mapButton`, that button opens the panel and carries the badge shown
// while a task can be claimed ("<button>/Badge") and the padlock shown while
// the tasks are locked ("<button>/Locked").
//
// Object names, for automation: DailyTasksPopUp, DailyTasksPopUp/Panel,
// .../Panel/Timer, .../Panel/Close, .../Panel/Tasks/Task0 … Task3 (each with
// Title, Detail, Bar, Progress, Total, RewardAmount, Done, Buttons/Collect,
// Buttons/Replace), .../Panel/ClaimsBar, .../Panel/Gift, .../Panel/Gift/Open,
// .../Panel/GiftInfo.
//
// Call inside a scene builder or a HookBatch.
engine::Ref<DaytoDayTasksCoordinator> BuildDailyTasksPanel(engine::SceneObject& canvas,
                                                          engine::Button* mapButton = nullptr);
