#pragma once
#include "kitchen/restaurants/christmas/EventTableItemsAddons.h"

// Gingerbread candies for a creamed cake; never together with the snowman.
// Refresh: title ChristmasTable_CakeGingerBreadCandies, level read first from ChristmasTable_CakeGingerBreadUpgrade, then the event step.
class EventTable_GingerBreadCandies : public EventTableItemsAddons {
    ENGINE_COMPONENT(EventTable_GingerBreadCandies)
public:
    void RefreshItemCondition() override;
};
