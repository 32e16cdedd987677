#pragma once
#include "kitchen/Stove.h"

// A toaster-like slot kept with the Christmas table's classes; cakes are
// never cooked, so no routing rule sends anything to it. Refresh: level
// from the breakfast toaster's key Rest1_ToastMachineUpgrade and the
// toast's cooking and burning times.
class EventTable_CakeStove : public Stove {
    ENGINE_COMPONENT(EventTable_CakeStove)
public:
    void RefreshOvenOrStoveCondition() override;
};
