#pragma once
#include "kitchen/restaurants/christmas/EventTableCookingItem.h"

// The soup source (and each portion copied from it): it cooks in a soup
// pot, which pours it into bowls on the soup plates by itself. Title ChristmasTable_Soup.
class EventTable_Soup : public EventTableCookingItem {
    ENGINE_COMPONENT(EventTable_Soup)
public:
    void RefreshItemCondition() override;
};
