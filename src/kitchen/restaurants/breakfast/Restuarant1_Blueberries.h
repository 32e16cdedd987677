#pragma once
#include "kitchen/ItemsAddons.h"

// The blueberries (go only on a white-cream crepe) topping source.
// Refresh: title Rest1_BlueBerries, price PRICE_OF_REST1_BLUEBERRIES, look from Rest1_BlueBerriesUpgrade.
class Restuarant1_Blueberries : public ItemsAddons {
    ENGINE_COMPONENT(Restuarant1_Blueberries)
public:
    void RefreshItemCondition() override;
};
