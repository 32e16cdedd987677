#pragma once
#include "kitchen/ItemsAddons.h"

// The strawberry (goes only on a chocolate crepe) topping source.
// Refresh: title Rest1_Strawberry, price PRICE_OF_REST1_STRAWBERRY, look from Rest1_StrawberyyUpgrade.
class Restuarant1_Strawberry : public ItemsAddons {
    ENGINE_COMPONENT(Restuarant1_Strawberry)
public:
    void RefreshItemCondition() override;
};
