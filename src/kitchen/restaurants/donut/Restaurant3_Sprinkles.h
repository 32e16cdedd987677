#pragma once
#include "kitchen/ItemsAddons.h"

// The sprinkles source: goes on an iced donut (slot 2), never on a plain one.
// Refresh: title Rest3_DonutSprinkles, price PRICE_OF_REST3_SPRINKLES, look from Rest3_donutSprinklesUpgrade.
class Restaurant3_Sprinkles : public ItemsAddons {
    ENGINE_COMPONENT(Restaurant3_Sprinkles)
public:
    void RefreshItemCondition() override;
};
