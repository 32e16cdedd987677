/*
 * Unlocks the holder once upgradeNo reaches unlockNo; it never locks it again.
 */
#include "kitchen/ReadyToDeliverHolder.h"

void ReadyToDeliverHolder::UpdateHolderState() {
    if (upgradeNo >= unlockNo) isHolderUnlock = true;
}
