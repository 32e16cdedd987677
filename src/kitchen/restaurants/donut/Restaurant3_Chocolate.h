#pragma once
#include "kitchen/ItemsAddons.h"

// The chocolate icing source: goes on a fried donut (slot 1).
// Refresh: title Rest3_DonutChocolate, price PRICE_OF_TABLE3_CHOCOLATE, look from Rest3_donutsChocolateUpgrade.
class Restaurant3_Chocolate : public ItemsAddons {
    ENGINE_COMPONENT(Restaurant3_Chocolate)
public:
    void RefreshItemCondition() override;
};
