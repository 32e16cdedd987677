#pragma once
#include "kitchen/CookingItem.h"

// The donut dough source (and each ring copied from it): fried, then laid on a donut plate.
// Refresh: title Rest3_Donut, price PRICE_OF_REST3_DONUT, look from Rest3_donutUpgrade.
class Restaurant3_Donut : public CookingItem {
    ENGINE_COMPONENT(Restaurant3_Donut)
public:
    void RefreshItemCondition() override;
};
