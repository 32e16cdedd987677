/*
 * Finds a place for a new crepe by type: a successful hand-over returns at once, and every other
 * non-null item falls through to the destroy call at the end.
 */
#include "kitchen/restaurants/breakfast/Restaurant1GameStoveController.h"

#include "engine/core/Engine.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Crape.h"
#include "kitchen/restaurants/breakfast/Restuarant1_CrapeStove.h"

void Restaurant1GameStoveController::MoveCookingItemOnStoves(CookingItem* item) {
    if (item == nullptr) return;
    if (dynamic_cast<Restaurant1_Crape*>(item) != nullptr)
        if (auto* toaster = FirstFreeStoveOf<Restuarant1_CrapeStove>()) {
            toaster->KeepItemOnStove(item);
            return;
        }
    engine::Engine::Current().Destroy(item->Owner());
}
