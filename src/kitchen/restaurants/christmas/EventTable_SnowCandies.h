#pragma once
#include "kitchen/restaurants/christmas/EventTableItemsAddons.h"

// Snowman candies for a creamed cake; never together with the gingerbread.
// Refresh: title ChristmasTable_CakeSnowCandies, level read first from ChristmasTable_CakeSnowCandiesUpgrade, then the event step.
class EventTable_SnowCandies : public EventTableItemsAddons {
    ENGINE_COMPONENT(EventTable_SnowCandies)
public:
    void RefreshItemCondition() override;
};
