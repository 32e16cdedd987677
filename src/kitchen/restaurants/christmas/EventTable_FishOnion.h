#pragma once
#include "kitchen/restaurants/christmas/EventTableItemsAddons.h"

// Onion rings for a fish, before or after its lemon sauce.
// Refresh: title ChristmasTable_FishOnion, level read first from ChristmasTable_FishOnionUpgrade, then the event step.
class EventTable_FishOnion : public EventTableItemsAddons {
    ENGINE_COMPONENT(EventTable_FishOnion)
public:
    void RefreshItemCondition() override;
};
