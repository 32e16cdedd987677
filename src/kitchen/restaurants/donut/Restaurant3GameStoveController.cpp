/*
 * Decides by runtime type which stove may cook which item: a Restaurant3_Donut needs a
 * Restaurant3_DountStove and a Restaurant3_Pestries needs a Restaurant3_PestriesStove. Whether the
 * stove is free or unlocked is not looked at here.
 */
#include "kitchen/restaurants/donut/Restaurant3GameStoveController.h"

#include "kitchen/restaurants/donut/Restaurant3_DountStove.h"
#include "kitchen/restaurants/donut/Restaurant3_Donut.h"
#include "kitchen/restaurants/donut/Restaurant3_Pestries.h"
#include "kitchen/restaurants/donut/Restaurant3_PestriesStove.h"

bool Restaurant3GameStoveController::Cooks(const ::Stove& stove, const CookingItem& item) const {
    if (dynamic_cast<const Restaurant3_Donut*>(&item))
        return dynamic_cast<const Restaurant3_DountStove*>(&stove) != nullptr;
    if (dynamic_cast<const Restaurant3_Pestries*>(&item))
        return dynamic_cast<const Restaurant3_PestriesStove*>(&stove) != nullptr;
    return false;
}
