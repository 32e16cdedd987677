#pragma once
#include "kitchen/ItemsAddons.h"

// The strawberry cream source: goes on a fried donut (slot 1).
// Refresh: title Rest3_DonutStrawberryCream, price PRICE_OF_REST3_STRAWBERRY_CREAM, look from Rest3_donutStrawberryCreamUpgrade.
class Restaurant3_StraberryCream : public ItemsAddons {
    ENGINE_COMPONENT(Restaurant3_StraberryCream)
public:
    void RefreshItemCondition() override;
};
