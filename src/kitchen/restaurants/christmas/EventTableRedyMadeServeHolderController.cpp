/*
 * Puts a glass of juice on a holder that can take it and removes what cannot wait.
 */
#include "kitchen/restaurants/christmas/EventTableRedyMadeServeHolderController.h"

#include "engine/core/Engine.h"
#include "kitchen/restaurants/christmas/EvenTable_JuiceHolder.h"
#include "kitchen/restaurants/christmas/EventTable_Juice.h"

void EventTableRedyMadeServeHolderController::KeepItemOnHolder(ReadyToServeItem* item) {
    if (item == nullptr) return;
    if (dynamic_cast<EventTable_Juice*>(item) != nullptr) {
        for (const auto& ref : container) {
            ReadyToDeliverHolder* holder = ref.Get();
            // An entry whose holder is gone gives null and is skipped like a full or locked one.
            if (holder == nullptr || !holder->isHolderFree || !holder->isHolderUnlock) continue;
            if (dynamic_cast<EvenTable_JuiceHolder*>(holder) == nullptr) continue;
            DoTaskAfterItemKeepIContaner(item, holder);
            return;
        }
    }
    // Destroys the item's owner object, not just its component.
    engine::Engine::Current().Destroy(item->Owner());
}
