#pragma once
#include "kitchen/restaurants/christmas/EventTableItemsAddons.h"

// A green leaf for a bowl of soup, before or after its potatoes or sauce.
// Refresh: title ChristmasTable_SoupGreenLeaf, level read first from ChristmasTable_SoupGreenLeafUpgrade, then the event step.
class EventTable_SoupGreenLeaf : public EventTableItemsAddons {
    ENGINE_COMPONENT(EventTable_SoupGreenLeaf)
public:
    void RefreshItemCondition() override;
};
