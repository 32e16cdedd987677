#pragma once
#include "kitchen/RedyMadeServeItemControler.h"

// Christmas table holders: a glass of juice goes to the first free, unlocked
// juice holder in list order; anything else, or a glass with no holder
// free, is destroyed.
class EventTableRedyMadeServeHolderController : public RedyMadeServeItemControler {
    ENGINE_COMPONENT(EventTableRedyMadeServeHolderController)
public:
    void KeepItemOnHolder(ReadyToServeItem* item) override;
};
