/*
 * Steps the juice holder's level by event progress, then unlocks and shows it from unlockNo on.
 */
#include "kitchen/restaurants/christmas/EvenTable_JuiceHolder.h"

#include "engine/core/SceneObject.h"

void EvenTable_JuiceHolder::UpdateHolderState() {
    upgradeNo = EventTableStep::Level(upgradeNo, levelUpNos);
    isHolderUnlock = upgradeNo >= unlockNo;
    Object().SetActive(isHolderUnlock);
}
