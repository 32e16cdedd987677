#pragma once
#include "kitchen/ReadyToServeItem.h"

// A glass of wine from the wine cooler, waiting on the first free glass spot.
// Refresh: price PRICE_OF_REST4_WINE, level from its machine's key
// Rest4_DrinkMachineUpgrade, then the generic item refresh.
class Restaurant4_WineGlass : public ReadyToServeItem {
    ENGINE_COMPONENT(Restaurant4_WineGlass)
public:
    void RefreshItemCondition() override;
};
