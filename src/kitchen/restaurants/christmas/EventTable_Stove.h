#pragma once
#include <array>

#include "kitchen/Stove.h"
#include "kitchen/restaurants/christmas/EventTableStep.h"

// A cooking slot of the Christmas table. Its level steps with event
// progress and sets the cooking and burning seconds; it is on the counter
// from event level levelToUnlock and usable from level unlockNumber.
class EventTable_Stove : public Stove {
    ENGINE_COMPONENT(EventTable_Stove)
public:
    EventTableStep::LevelUpNos levelUpNos{8, 15};
    std::array<float, 3> cookingTimeUp{7.0f, 6.0f, 5.0f};
    std::array<float, 3> burniningTimeUp{10.0f, 11.0f, 12.0f};

    void RefreshOvenOrStoveCondition() override;
};
