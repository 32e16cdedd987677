#pragma once
#include "kitchen/RedyMadeServeItemControler.h"

// Burger-shop holders: a juice glass goes only to the holder its machine's
// template names; a fries portion to the first free, unlocked fries basket in
// list order. Anything else, or an item with no holder, is destroyed.
class Restaurant2RedyMadeServeHolderController : public RedyMadeServeItemControler {
    ENGINE_COMPONENT(Restaurant2RedyMadeServeHolderController)
public:
    void KeepItemOnHolder(ReadyToServeItem* item) override;
};
