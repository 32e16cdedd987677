#pragma once
#include "kitchen/ItemsAddons.h"

// The white cream (titled and upgraded as cheese) topping source.
// Refresh: title Rest1_Paneer, price PRICE_OF_TABLE1_CHEESE, look from Rest1_CheeseUpgrade.
class Restauarant1_WhiteCream : public ItemsAddons {
    ENGINE_COMPONENT(Restauarant1_WhiteCream)
public:
    void RefreshItemCondition() override;
};
