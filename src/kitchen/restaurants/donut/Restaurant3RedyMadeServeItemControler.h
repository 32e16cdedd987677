#pragma once
#include "kitchen/RedyMadeServeItemControler.h"

// Donut-shop holders: a milkshake goes only to the holder its machine's
// template names, and its fill and glass front are then hidden; a wafer goes
// to the first free, unlocked wafer spot in list order, at scale 1 with its
// pictures shown. Anything else, or an item with no holder, is destroyed.
class Restaurant3RedyMadeServeItemControler : public RedyMadeServeItemControler {
    ENGINE_COMPONENT(Restaurant3RedyMadeServeItemControler)
public:
    void KeepItemOnHolder(ReadyToServeItem* item) override;
};
