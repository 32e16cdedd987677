#pragma once
#include "kitchen/ItemsAddons.h"

// The chocolate topping source.
// Refresh: title Res1_Chocolate, price PRICE_OF_REST1_CHOCOLATE, look from Rest1_ChocolateUpgrade.
class Restaurant1_Chocolate : public ItemsAddons {
    ENGINE_COMPONENT(Restaurant1_Chocolate)
public:
    void RefreshItemCondition() override;
};
