#pragma once
#include "kitchen/RedyMadeServeItemControler.h"

// Breakfast-house holders: a coffee cup goes only to the holder its machine's
// template names (whether or not that holder is free); otherwise it is destroyed.
class Restuarant1RedyMadeServeHolderController : public RedyMadeServeItemControler {
    ENGINE_COMPONENT(Restuarant1RedyMadeServeHolderController)
public:
    void KeepItemOnHolder(ReadyToServeItem* item) override;
};
