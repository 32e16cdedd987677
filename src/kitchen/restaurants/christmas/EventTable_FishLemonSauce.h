#pragma once
#include "kitchen/restaurants/christmas/EventTableItemsAddons.h"

// Lemon sauce for a fish, before or after its onion.
// Refresh: title ChristmasTable_FishLemonSauce, level read first from ChristmasTable_FishLemonSauceUpgrade, then the event step.
class EventTable_FishLemonSauce : public EventTableItemsAddons {
    ENGINE_COMPONENT(EventTable_FishLemonSauce)
public:
    void RefreshItemCondition() override;
};
