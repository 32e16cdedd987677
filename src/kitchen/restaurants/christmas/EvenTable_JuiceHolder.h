#pragma once
#include "kitchen/ReadyToDeliverHolder.h"
#include "kitchen/restaurants/christmas/EventTableStep.h"

// A spot where a glass of the Christmas table's juice waits. Its level steps
// with event progress; below unlockNo it is locked and hidden, otherwise
// unlocked and shown.
class EvenTable_JuiceHolder : public ReadyToDeliverHolder {
    ENGINE_COMPONENT(EvenTable_JuiceHolder)
public:
    EventTableStep::LevelUpNos levelUpNos{8, 15};

    void UpdateHolderState() override;
};
