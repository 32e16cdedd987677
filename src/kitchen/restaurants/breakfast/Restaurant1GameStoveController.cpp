/*
 * Pairs crepes with toasters by runtime type, so subclasses of either also match; whether the
 * toaster is free is not tested here.
 */
#include "kitchen/restaurants/breakfast/Restaurant1GameStoveController.h"

#include "kitchen/restaurants/breakfast/Restaurant1_Crape.h"
#include "kitchen/restaurants/breakfast/Restuarant1_CrapeStove.h"

bool Restaurant1GameStoveController::Cooks(const ::Stove& stove, const CookingItem& item) const {
    return dynamic_cast<const Restaurant1_Crape*>(&item) != nullptr &&
           dynamic_cast<const Restuarant1_CrapeStove*>(&stove) != nullptr;
}
