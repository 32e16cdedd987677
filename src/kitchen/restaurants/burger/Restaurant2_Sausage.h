#pragma once
#include "kitchen/CookingItem.h"

// The sausage source (and each sausage copied from it): grilled, then laid in a hot-dog bun.
// Refresh: title Rest2_HotDogMeat, price PRICE_OF_REST2_HOTDOG_SAUSAGE, look from Rest2_HotDogMeatUpgrade.
class Restaurant2_Sausage : public CookingItem {
    ENGINE_COMPONENT(Restaurant2_Sausage)
public:
    void RefreshItemCondition() override;
};
