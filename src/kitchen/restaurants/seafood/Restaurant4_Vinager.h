#pragma once
#include "kitchen/ItemsAddons.h"

// The vinegar sauce source: goes over a lobster, before or after the asparagus.
// Refresh: title Rest4_Vinager, price PRICE_OF_REST4_VINAGER, look from Rest4_VinagerUpgrade.
class Restaurant4_Vinager : public ItemsAddons {
    ENGINE_COMPONENT(Restaurant4_Vinager)
public:
    void RefreshItemCondition() override;
};
