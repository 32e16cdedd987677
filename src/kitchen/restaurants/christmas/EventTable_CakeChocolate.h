#pragma once
#include "kitchen/restaurants/christmas/EventTableItemsAddons.h"

// The chocolate spread on a cake, before its candies.
// Refresh: title ChristmasTable_CakeChocolate, level read first from ChristmasTable_CakeChocolateUpgrade, then the event step.
class EventTable_CakeChocolate : public EventTableItemsAddons {
    ENGINE_COMPONENT(EventTable_CakeChocolate)
public:
    void RefreshItemCondition() override;
};
