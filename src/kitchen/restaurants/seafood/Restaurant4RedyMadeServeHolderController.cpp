/*
 * Places a finished wine glass or fruit salad bowl on a holder of its own kind, scanning the
 * container in order and stopping at the first match.
 */
#include "kitchen/restaurants/seafood/Restaurant4RedyMadeServeHolderController.h"

#include "engine/core/Engine.h"
#include "kitchen/restaurants/seafood/Restaurant4_FruitMix_Bowl.h"
#include "kitchen/restaurants/seafood/Restaurant4_FruitMix_Holder.h"
#include "kitchen/restaurants/seafood/Restaurant4_WineGlass.h"
#include "kitchen/restaurants/seafood/Restuarant4_WineGlassHolder.h"

void Restaurant4RedyMadeServeHolderController::KeepItemOnHolder(ReadyToServeItem* item) {
    if (item == nullptr) return;
    const bool wine = dynamic_cast<Restaurant4_WineGlass*>(item) != nullptr;
    const bool salad = dynamic_cast<Restaurant4_FruitMix_Bowl*>(item) != nullptr;
    for (const auto& ref : container) {
        ReadyToDeliverHolder* holder = ref.Get();
        // Empty references, taken spots and locked spots are passed over before the type is
        // checked.
        if (holder == nullptr || !holder->isHolderFree || !holder->isHolderUnlock) continue;
        if ((wine && dynamic_cast<Restuarant4_WineGlassHolder*>(holder)) ||
            (salad && dynamic_cast<Restaurant4_FruitMix_Holder*>(holder))) {
            DoTaskAfterItemKeepIContaner(item, holder);
            return;
        }
    }
    // Reached when nothing matched; the whole owning object goes, so callers must not use the item
    // afterwards.
    engine::Engine::Current().Destroy(item->Owner());
}
