#pragma once
#include "kitchen/ItemsAddons.h"

// The asparagus source: goes beside a lobster, before or after the vinegar sauce.
// Refresh: title Rest4_Asparagus, price PRICE_OF_REST4_ASPARAGUS, look from Rest4_AsparagusUpgrade.
class Restaurant4_Asparagus : public ItemsAddons {
    ENGINE_COMPONENT(Restaurant4_Asparagus)
public:
    void RefreshItemCondition() override;
};
