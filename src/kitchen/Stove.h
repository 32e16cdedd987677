#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
class CookingItem;

// One cooking slot (toaster, grill, fryer, pot). It takes one raw copy, cooks
// it while the timer fills (phase 0), keeps it hot while the timer fills again
// (phase 1) and then burns it. The instant-cook booster shortens cooking to
// 0.2 s; the no-burn booster and guidance levels stop after cooking.
//
// RefreshOvenOrStoveCondition runs when the restaurant starts, after the
// restaurant's stove class has set enhancementNumber and the two durations.
// Timer completions and the flame watcher run on the main thread.
class Stove : public engine::Component {
    ENGINE_COMPONENT(Stove)
public:
    static constexpr float kInstantCookDuration = 0.2f;
    static constexpr float kArrivalSeconds = 0.3f;
    static constexpr float kFlameFill = 0.7f;

    bool isOvenIsEmpty = true;
    // Usable; set at refresh once the stove's upgrade reaches unlockNumber.
    bool isOvenIsUnlock = false;
    // Stove upgrade level at which this slot becomes usable.
    int unlockNumber = 0;
    // First level number at which the stove is on the counter.
    int levelToUnlock = 0;
    // Seconds from arrival to cooked, and from cooked to burnt.
    float CookingDuration = 3.0f;
    float combustionDuration = 8.0f;
    // Where an arriving item is first placed (the stove itself when empty).
    engine::Ref<engine::SceneObject> placeItemPos;
    engine::Ref<engine::Image> ovenViewImage;
    // Stove look, one sprite per upgrade level.
    std::vector<std::string> ovenEnchancement;
    // The timer object (its Image is the background) and its fill image.
    engine::Ref<engine::SceneObject> timer;
    engine::Ref<engine::Image> timerFillViewImg;
    // Entry 0 for the cooking phase, entry 1 for the burning phase.
    std::vector<std::string> timerBckSide;
    std::vector<std::string> timerFrontSide;
    int enhancementNumber = 0;
    engine::Ref<CookingItem> cookingItem;
    // Empty, or two entries: 0 shown while cooking, 1 once burnt.
    std::vector<engine::Ref<engine::SceneObject>> cookingEffect;
    // Warning flame on the timer late in the burning phase (optional).
    engine::Ref<engine::SceneObject> cookingClockFlame;
    bool stopCheckFlameCondition = false;

    virtual void RefreshOvenOrStoveCondition();
    virtual void KeepItemOnStove(CookingItem* item);
    virtual void DoStartCookingItems(CookingItem* item);
    virtual void DoStartBuringCookingItem(CookingItem* item);
    virtual void DoFreeStoveWithSecondChance();
    // Marks the stove empty and hides its effects and flame. The timer is left
    // to whoever takes the item away (see StopTimer).
    void DoFreeStove();
    // Watches the burning timer at every fixed step; shows the flame once the
    // fill passes 0.7.
    engine::Routine CheckFlameCondition();

    // Stops the timer's fill tween (its completion never runs) and hides the timer.
    void StopTimer();

    // True while the timer's fill tween runs.
    bool IsTimerRunning() const { return timerTween_.IsActive(); }

protected:
    // Shows or hides cookingEffect[index]; a missing entry logs one line.
    void ShowEffect(size_t index, bool show) const;
    void SetTimerLook(size_t phase);
    // Fills the timer from 0 to 1 over `seconds`, then runs `full`.
    void RunTimer(float seconds, engine::Ease ease, std::function<void()> full);

private:
    engine::RoutineHandle flameWatcher_;
    engine::Tween timerTween_;
};
