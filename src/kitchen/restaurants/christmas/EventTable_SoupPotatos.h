#pragma once
#include "kitchen/restaurants/christmas/EventTableItemsAddons.h"

// Potatoes for a bowl of soup; a soup takes potatoes or sauce, not both.
// Refresh: title ChristmasTable_SoupPotatoes, level read first from ChristmasTable_SoupPotatosUpgrade, then the event step.
class EventTable_SoupPotatos : public EventTableItemsAddons {
    ENGINE_COMPONENT(EventTable_SoupPotatos)
public:
    void RefreshItemCondition() override;
};
