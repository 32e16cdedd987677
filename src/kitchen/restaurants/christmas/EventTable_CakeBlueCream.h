#pragma once
#include "kitchen/restaurants/christmas/EventTableItemsAddons.h"

// The blue cream spread on a cake, before its candies.
// Refresh: title ChristmasTable_CakeBlueCream, level read first from ChristmasTable_CakeBlueCreamUpgrade, then the event step.
class EventTable_CakeBlueCream : public EventTableItemsAddons {
    ENGINE_COMPONENT(EventTable_CakeBlueCream)
public:
    void RefreshItemCondition() override;
};
