#pragma once
#include "kitchen/restaurants/christmas/EventTableItemsAddons.h"

// Gift-box candies for a creamed cake; never together with the tree.
// Refresh: title ChristmasTable_CakeGiftCandies, level read first from ChristmasTable_CakeGiftCandiesUpgrade, then the event step.
class EventTable_GiftCandies : public EventTableItemsAddons {
    ENGINE_COMPONENT(EventTable_GiftCandies)
public:
    void RefreshItemCondition() override;
};
