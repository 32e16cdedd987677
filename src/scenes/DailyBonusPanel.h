#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "feedback/RewardFlights.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
class DailyBonusManager;

// The seven-day bonus panel over the whole of `canvas`, built hidden, as a
// level designer would author it: seven day cards (claimed, today, locked)
// with their rewards and check marks, the claim button and the close button
// (shown once today's reward is claimed; Esc presses it). Open it with
// manager->Open() (the popup queue) or Open(true) (a map button).
//
// With `mapButton`, that button opens the panel and carries the badge shown
// while today's reward waits ("<button>/Badge").
//
// Object names, for automation: DailyBonusPopUp, DailyBonusPopUp/Panel,
// .../Panel/Day0 … Day6 (each with Day, Icon, Amount, Check),
// .../Panel/Claim, .../Panel/Close.
//
// Call inside a scene builder or a HookBatch.
engine::Ref<DailyBonusManager> BuildDailyBonusPanel(engine::SceneObject& canvas, engine::Button* mapButton = nullptr);

// What day `day`'s reward flies to and for how much: coins and gems tick
// their counters; the unlimited energy flies its own heart to the lives (no
// number), the second chance its own picture to the boosters. An unknown
// day flies nothing (no coins).
struct DailyBonusFlight {
    RewardKind kind = RewardKind::Coins;
    int amount = 0;
    std::string sprite;
};
DailyBonusFlight DailyBonusFlightOf(int day);

// Flies day `day`'s reward from `from` to the counters of `canvas` (coins and
// gems tick up; energy and the second chance fly their own icons to the
// lives and boosters). Returns how long the icons take to land, 0 for none.
float FlyDailyBonusDay(engine::SceneObject* canvas, int day, engine::SceneObject* from);
