#pragma once
#include "engine/core/Component.h"

// A spot on the counter where a finished cup or portion waits.
//
// UpdateHolderState runs when the restaurant starts, after the restaurant's
// holder class has set upgradeNo from its machine's upgrade key.
class ReadyToDeliverHolder : public engine::Component {
    ENGINE_COMPONENT(ReadyToDeliverHolder)
public:
    bool isHolderFree = true;
    bool isHolderUnlock = false;
    // Machine upgrade level from which the holder is usable.
    int unlockNo = 0;
    int upgradeNo = 0;

    virtual void UpdateHolderState();
};
