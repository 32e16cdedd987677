#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "feedback/RewardFlights.h"

// The map's reward popup: the rewards just given grow in their slots under a
// line of text and a collect button; collecting flies each slot's icons to
// its counter and, once the slowest icon has landed, hands over through the
// three events the screens wait for.
//
// DisplayBonusImages remembers a slot and the counter it flies to, shows the
// popup, puts the picture into the slot and grows it from 1 to 2 over 0.3 s
// (then shows the slot's first child, its label). ClickToAnimates (the
// collect button) blocks the map's input, hides the text and the button,
// shrinks each slot to 1 over 0.5 s and then flies 4 to 7 icons from it to
// its counter and hides it; the pool's longest flight time (maxAnimTime)
// plus 1.1 s after the press the popup hides, the button shows again, the
// slots are forgotten, input is free and rewardAnimationCompleted,
// updateGameEconomyUIState and checkForEventCompleted are raised, in this
// order. Everything runs in real time.
//
// Hooks: OnCreated claims `instance` (cleared in OnDestroyed).
class RewardeObjectAnimationHandler : public engine::Component {
    ENGINE_COMPONENT(RewardeObjectAnimationHandler)
public:
    static inline RewardeObjectAnimationHandler* instance = nullptr;
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr float kAfterFlightSeconds = 1.1f;

    engine::Ref<engine::SceneObject> popUp;
    engine::Ref<engine::SceneObject> bonusText;
    engine::Ref<engine::SceneObject> collectButton;
    std::vector<engine::Ref<engine::Image>> rewardSlots;
    // The slots in use stand side by side, `slotSpacing` apart, centred on
    // `slotRowCentre`: a lone reward in the middle, two or three about it.
    engine::Vec2 slotRowCentre{0.0f, 40.0f};
    float slotSpacing = 360.0f;
    // One picture per target (RewardKind order: coins, gems, keys, lives, boosters).
    std::vector<std::string> rewardAnimationPngList;
    engine::Ref<RewardFlights> flights;
    // The map's input blocker (true: on).
    std::function<void(bool)> blockInput;

    // Shows `rewardSp` (else the picture of `target`) in slot `rewardNo`;
    // its icons fly to the counter of `target` for `amount`.
    void DisplayBonusImages(int rewardNo, RewardKind target, const std::string& rewardSp = "", int amount = 0);
    void ClickToAnimates();
    bool IsCollecting() const { return collecting_; }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    struct Slot {
        int slot = 0;
        RewardKind target = RewardKind::Coins;
        int amount = 0;
    };
    engine::Routine FinishAfter(float seconds);
    void Finish();
    void Block(bool on) const;
    void CentreSlots();
    std::vector<Slot> slots_;
    bool collecting_ = false;
};
