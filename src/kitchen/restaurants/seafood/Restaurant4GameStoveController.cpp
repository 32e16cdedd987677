/*
 * Decides which seafood stove may cook which item, by the runtime types of both.
 */
#include "kitchen/restaurants/seafood/Restaurant4GameStoveController.h"

#include "kitchen/restaurants/seafood/Restaurant4_Fish.h"
#include "kitchen/restaurants/seafood/Restaurant4_FishStove.h"
#include "kitchen/restaurants/seafood/Restaurant4_Loobster.h"
#include "kitchen/restaurants/seafood/Restaurant4_LoobsterStove.h"

bool Restaurant4GameStoveController::Cooks(const ::Stove& stove, const CookingItem& item) const {
    // A lobster is settled here, so it never reaches the fish test; an item of neither type fits
    // no stove.
    if (dynamic_cast<const Restaurant4_Loobster*>(&item))
        return dynamic_cast<const Restaurant4_LoobsterStove*>(&stove) != nullptr;
    if (dynamic_cast<const Restaurant4_Fish*>(&item)) return dynamic_cast<const Restaurant4_FishStove*>(&stove) != nullptr;
    return false;
}
