#pragma once
#include "kitchen/CookingItem.h"

// The crepe source (and each crepe copied from it).
// Refresh: title Rest1_Crape, price and look from the crepe upgrade.
class Restaurant1_Crape : public CookingItem {
    ENGINE_COMPONENT(Restaurant1_Crape)
public:
    void RefreshItemCondition() override;
};
