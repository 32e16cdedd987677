#pragma once
#include "kitchen/restaurants/christmas/EventTableCookingItem.h"

// The cake source. A cake is not cooked: a tap puts a copy straight onto the
// first free cake plate (a copy no plate takes is destroyed). Title
// ChristmasTable_Cake, set after the refresh.
class EventTable_Cake : public EventTableCookingItem {
    ENGINE_COMPONENT(EventTable_Cake)
public:
    void OnTap() override;
    void RefreshItemCondition() override;
    bool GoesStraightToPlate() const override { return true; }
};
