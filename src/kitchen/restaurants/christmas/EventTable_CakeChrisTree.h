#pragma once
#include "kitchen/restaurants/christmas/EventTableItemsAddons.h"

// Christmas-tree candies for a creamed cake; never together with the gift.
// Refresh: title ChristmasTable_CakeTreeCandies, level read first from ChristmasTable_CakeTreeUpgrade, then the event step.
class EventTable_CakeChrisTree : public EventTableItemsAddons {
    ENGINE_COMPONENT(EventTable_CakeChrisTree)
public:
    void RefreshItemCondition() override;
};
