#pragma once
#include "kitchen/ItemsAddons.h"

// The cheese slice source: goes on a burger plate's patty (slot 2).
// Refresh: title Rest2_Paneer, price PRICE_OF_REST2_PANEER, look from Rest2_PaneerUpgrade.
class Restaurant2_Cheese : public ItemsAddons {
    ENGINE_COMPONENT(Restaurant2_Cheese)
public:
    void RefreshItemCondition() override;
};
