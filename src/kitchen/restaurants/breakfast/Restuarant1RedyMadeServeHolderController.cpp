/*
 * Matches a finished cup to the holder it already names and passes both on to
 * DoTaskAfterItemKeepIContaner. The cup's holderOfItem has to be set before the call and be listed
 * in container, or the cup's owner is destroyed.
 */
#include "kitchen/restaurants/breakfast/Restuarant1RedyMadeServeHolderController.h"

#include "engine/core/Engine.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Drink.h"
#include "kitchen/restaurants/breakfast/Restuarant1_DrinkeHolder.h"

void Restuarant1RedyMadeServeHolderController::KeepItemOnHolder(ReadyToServeItem* item) {
    if (item == nullptr) return;
    if (auto* cup = dynamic_cast<Restaurant1_Drink*>(item)) {
        for (const auto& ref : container) {
            auto* holder = dynamic_cast<Restuarant1_DrinkeHolder*>(ref.Get());
            if (holder && cup->holderOfItem == holder) {
                DoTaskAfterItemKeepIContaner(cup, holder);
                return;
            }
        }
    }
    engine::Engine::Current().Destroy(item->Owner());
}
