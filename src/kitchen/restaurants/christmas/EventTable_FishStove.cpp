/*
 * Adapts the shared event stove so that it stays visible while locked, and adds a start sound and
 * drawing order for the fish.
 */
#include "kitchen/restaurants/christmas/EventTable_FishStove.h"

#include "audio/MusicAndSoundsController.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "kitchen/CookingItem.h"

void EventTable_FishStove::RefreshOvenOrStoveCondition() {
    EventTable_Stove::RefreshOvenOrStoveCondition();
    // Undoes the hiding in the base refresh, which happens both below levelToUnlock and while the
    // stove is locked.
    Object().SetActive(true);
    if (auto* lock = lockImg.Get()) lock->SetActive(!isOvenIsUnlock);
}

void EventTable_FishStove::KeepItemOnStove(CookingItem* item) {
    if (item == nullptr) return;
    Stove::KeepItemOnStove(item);
    MusicAndSoundsController::PlayIfAny(GameConstentController::ToasterStartSound);
    item->Object().SetAsLastSibling();
}
