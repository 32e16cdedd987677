#pragma once
#include "kitchen/restaurants/christmas/EventTable_Stove.h"

// The soup pot. It cooks like any stove but never burns: as soon as the
// soup is done it pours it into bowls by itself, one bowl per pot level
// plus one (three at level 2), each sent to the soup plates as if tapped,
// and is free again. A bowl no soup plate takes is destroyed.
class EventTable_SoupStove : public EventTable_Stove {
    ENGINE_COMPONENT(EventTable_SoupStove)
public:
    void KeepItemOnStove(CookingItem* item) override;
    void DoStartCookingItems(CookingItem* item) override;

private:
    void PourSoup(CookingItem* soup);
};
