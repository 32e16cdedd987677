#pragma once
#include "kitchen/ReadyToServeItem.h"

// A fruit salad bowl from the mixer, waiting on the first free bowl spot.
// Refresh: price PRICE_OF_TABLE4_FRUIT_MIX, level from its machine's key
// Rest4_FruitMix_MachineUpgrade, then the generic item refresh.
class Restaurant4_FruitMix_Bowl : public ReadyToServeItem {
    ENGINE_COMPONENT(Restaurant4_FruitMix_Bowl)
public:
    void RefreshItemCondition() override;
};
