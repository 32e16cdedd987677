#pragma once
#include "engine/core/Handle.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
class DailyPositivityManager;

// The positivity streak panel over the whole of `canvas`, built hidden: four
// activity rows (text, coins, Begin button), three gifts with their gems and
// the countdown popup with its cancel button. `mapButton` opens it and
// carries the badge shown while a gift waits ("<button>/Badge").
//
// Object names, for automation: PositivityPopUp, PositivityPopUp/Panel,
// .../Panel/Row0 … Row3 (each with Text, Coins, Begin), .../Panel/Gift0 …
// Gift2, .../Panel/Close; PositivityTimer/Panel (Detail, Timer, Cancel).
//
// Call inside a scene builder or a HookBatch.
engine::Ref<DailyPositivityManager> BuildPositivityPanel(engine::SceneObject& canvas, engine::Button* mapButton);
