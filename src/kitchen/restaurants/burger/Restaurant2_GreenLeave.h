#pragma once
#include "kitchen/ItemsAddons.h"

// The lettuce source: goes on a burger plate's patty (slot 3), drawn on top of the filling.
// Refresh: title Rest2_GreenLeaves, price PRICE_OF_REST2_SHEENY_PARY, look from Rest2_SheenyPryUpgrade.
class Restaurant2_GreenLeave : public ItemsAddons {
    ENGINE_COMPONENT(Restaurant2_GreenLeave)
public:
    void RefreshItemCondition() override;
};
