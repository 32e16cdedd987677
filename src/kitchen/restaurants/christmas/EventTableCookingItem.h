#pragma once
#include <array>

#include "kitchen/CookingItem.h"
#include "kitchen/restaurants/christmas/EventTableStep.h"

// A head-item source of the Christmas table (cake, fish, soup). Its level
// steps with event progress; its cost is pricesUp at that level; it is off
// the counter while the event level is below levelNumberToUnlockThisItem.
class EventTableCookingItem : public CookingItem {
    ENGINE_COMPONENT(EventTableCookingItem)
public:
    EventTableStep::LevelUpNos levelUpNos{8, 15};
    // Cost at levels 0, 1, 2.
    std::array<int, 3> pricesUp{4, 5, 6};

    void RefreshItemCondition() override;
};
