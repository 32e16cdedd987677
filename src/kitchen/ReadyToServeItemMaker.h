#pragma once
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Tween.h"
#include "kitchen/ClickItem.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
class ReadyToServeItem;

// A drink or portion machine. It refreshes itself when it first runs (not as
// part of the restaurant start), then makes items on its own timer and puts
// them on holders. A run asked for while one is in progress is dropped.
//
// OnFirstRun: the first-run step, RefreshItemCondition().
class ReadyToServeItemMaker : public ClickItem {
    ENGINE_COMPONENT(ReadyToServeItemMaker)
public:
    static constexpr float kInstantMakeDuration = 0.2f;

    // Seconds per run.
    float durationToMake = 1.0f;
    engine::Ref<ReadyToServeItem> readyMadeServeItem;
    engine::Ref<engine::Image> durationCounterFillImage;
    engine::Ref<engine::SceneObject> durationTimer;
    bool isMachineIsStart = false;
    // Machine upgrade level from which this machine is on the counter.
    int itemUnlockNumber = 0;
    // A run makes exactly one item (with a sound); else advanceNumber + 1.
    bool oneItemDevlivery = true;
    // False for a machine the player starts by tapping: its refresh shows it
    // but starts no run.
    bool startsWhenRefreshed = true;

    void OnFirstRun() override { RefreshItemCondition(); }
    // The machine's refresh; restaurant machines set advanceNumber and
    // durationToMake first and then call this.
    void RefreshItemCondition() override;
    virtual void DoStartMakingItems();

protected:
    // What the generic run does when its progress is full: FinishRun. A
    // machine with an effect of its own hides it here first.
    virtual void CompleteRun() { FinishRun(); }
    // The end of a run: make the items, hide the progress, clear the run flag.
    void FinishRun();
    // Copies the template under the machine and hands it to a holder.
    void MakeOneItem();
    // Shows the timer and the empty progress fill and marks the run started.
    void BeginRun();
    // Fills the progress image over durationToMake, then runs `done`.
    void RunProgress(std::function<void()> done);

private:
    engine::Tween progressTween_;
};
