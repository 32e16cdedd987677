/*
 * Places a finished drink or portion of fries on a holder, walking the list in order and stopping
 * at the first match.
 */
#include "kitchen/restaurants/burger/Restaurant2RedyMadeServeHolderController.h"

#include "engine/core/Engine.h"
#include "kitchen/restaurants/burger/Restaurant2_Alogan.h"
#include "kitchen/restaurants/burger/Restaurant2_FriesHolder.h"
#include "kitchen/restaurants/burger/Restaurant2_JuiceGlassHolder.h"
#include "kitchen/restaurants/burger/Restaurante2_DrinkGlass.h"

void Restaurant2RedyMadeServeHolderController::KeepItemOnHolder(ReadyToServeItem* item) {
    if (item == nullptr) return;
    const bool juice = dynamic_cast<Restaurante2_DrinkGlass*>(item) != nullptr;
    const bool fries = dynamic_cast<Restaurant2_Alogan*>(item) != nullptr;
    for (const auto& ref : container) {
        ReadyToDeliverHolder* holder = ref.Get();
        if (holder == nullptr) continue;
        // A drink matches only the holder it already names, and neither the free nor the unlocked
        // flag is consulted; fries need both flags set.
        const bool bound = juice && dynamic_cast<Restaurant2_JuiceGlassHolder*>(holder) && item->holderOfItem == holder;
        const bool firstFree = fries && dynamic_cast<Restaurant2_FriesHolder*>(holder) && holder->isHolderFree &&
                               holder->isHolderUnlock;
        if (bound || firstFree) {
            DoTaskAfterItemKeepIContaner(item, holder);
            return;
        }
    }
    // Reached when no holder matched or the item is of another kind; the whole owning object goes,
    // not just the component.
    engine::Engine::Current().Destroy(item->Owner());
}
