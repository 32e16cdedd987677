#pragma once
#include "kitchen/restaurants/christmas/EventTableCookingItem.h"

// The fish source (and each fish copied from it): grilled on a fish stove,
// then laid on a fish plate. Title ChristmasTable_Fish.
class EventTable_Fish : public EventTableCookingItem {
    ENGINE_COMPONENT(EventTable_Fish)
public:
    void RefreshItemCondition() override;
};
