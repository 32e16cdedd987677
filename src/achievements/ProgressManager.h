#pragma once
#include <vector>

#include "achievements/GameGoals.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class SceneObject;
class ScrollView;
}  // namespace engine
class AchievementCard;

// The goals panel of the map: one card per goal, copied from a hidden
// template, the fullest bars first; the badge on the map button shows while
// any tier waits to be claimed. A claim closes the panel, and 0.6 s later
// the cards are refreshed and the panel opens again.
//
// Hooks:
//  OnFirstRun   waits for the progress store to have read its files, then
//               builds the cards (ValidateRewardValueStateUpdate).
//  OnEnabled    the map button opens the panel; OnDisabled unbinds it.
class ProgressManager : public engine::Component {
    ENGINE_COMPONENT(ProgressManager)
public:
    static constexpr float kReopenSeconds = 0.6f;

    engine::Ref<AchievementCard> goalsAchAArea;  // the card template
    engine::Ref<engine::SceneObject> goalsScrollContent;
    engine::Ref<engine::ScrollView> goalsScroll;  // opens at the top of the list
    engine::Ref<engine::SceneObject> goalsPopUp;
    std::vector<GameGoals> aListOFGoals;
    engine::Ref<engine::SceneObject> warningSign;
    engine::Ref<engine::Button> mapButton;
    std::vector<engine::Ref<AchievementCard>> achievementCardList;
    // The distance between two cards in the list.
    float cardStep = 200.0f;

    void OnFirstRun() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void ValidateRewardValueStateUpdate();
    void RelaodGoals();
    void DisplayGoalsPOpup();
    void CloseGoalsPopUp();
    void RedeemRewardAndDismissGoaldPopUp();

    bool IsReady() const { return ready_; }

private:
    engine::Routine StartUp();
    engine::Routine ReopenLater();
    bool ready_ = false;
    bool reopening_ = false;
};
