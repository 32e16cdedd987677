#pragma once
#include "kitchen/restaurants/christmas/EventTableItemsAddons.h"

// Sauce for a bowl of soup; a soup takes potatoes or sauce, not both.
// Refresh: title ChristmasTable_SoupSauce, level read first from ChristmasTable_SoupSauceUpgrade, then the event step.
class EventTable_SoupSauce : public EventTableItemsAddons {
    ENGINE_COMPONENT(EventTable_SoupSauce)
public:
    void RefreshItemCondition() override;
};
