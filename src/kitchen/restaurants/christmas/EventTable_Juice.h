#pragma once
#include <array>

#include "kitchen/ReadyToServeItem.h"
#include "kitchen/restaurants/christmas/EventTableStep.h"

// A glass of juice from the Christmas table's juice machine. Refresh: level
// steps with event progress; cost pricesUp[level]; its look on the holder
// itemUpgradeImagesOnHolder[level]. Nothing else is refreshed.
class EventTable_Juice : public ReadyToServeItem {
    ENGINE_COMPONENT(EventTable_Juice)
public:
    EventTableStep::LevelUpNos levelUpNos{8, 15};
    std::array<int, 3> pricesUp{4, 5, 6};

    void RefreshItemCondition() override;
};
