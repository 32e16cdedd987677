#pragma once
#include <array>

#include "kitchen/ReadyToServeItemMaker.h"
#include "kitchen/restaurants/christmas/EventTableStep.h"

// The Christmas table's juice machine. It pours on its own: its first run
// starts as soon as it first runs (with the making time set on the scene),
// then one after each glass served. A run makes one glass (with a sound)
// when oneItemDevlivery is set, otherwise exactly three; a glass with no
// free holder is destroyed. Refresh: level steps with event progress and
// sets the making time; off the counter below event level
// levelNumberToUnlockThisItem.
class EventTable_JuiceMaker : public ReadyToServeItemMaker {
    ENGINE_COMPONENT(EventTable_JuiceMaker)
public:
    static constexpr int kGlassesPerRun = 3;

    EventTableStep::LevelUpNos levelUpNos{8, 15};
    // Seconds per run at levels 0, 1, 2.
    std::array<float, 3> makingTime{7.0f, 6.0f, 5.0f};

    void OnFirstRun() override;
    void RefreshItemCondition() override;
    void DoStartMakingItems() override;

protected:
    void CompleteRun() override;
};
