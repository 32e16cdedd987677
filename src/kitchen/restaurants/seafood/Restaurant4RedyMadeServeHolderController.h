#pragma once
#include "kitchen/RedyMadeServeItemControler.h"

// Seafood holders: a wine glass goes to the first free, unlocked glass spot,
// a fruit salad bowl to the first free, unlocked bowl spot, in list order.
// Anything else, or an item with no spot free, is destroyed.
class Restaurant4RedyMadeServeHolderController : public RedyMadeServeItemControler {
    ENGINE_COMPONENT(Restaurant4RedyMadeServeHolderController)
public:
    void KeepItemOnHolder(ReadyToServeItem* item) override;
};
