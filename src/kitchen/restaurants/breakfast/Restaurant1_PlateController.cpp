/*
 * Decides by runtime type which breakfast plate may take a part. A crepe needs a crepe plate
 * without one, and a topping needs a plate that already has its crepe, so the crepe always comes
 * first.
 */
#include "kitchen/restaurants/breakfast/Restaurant1_PlateController.h"

#include "economy/GameConstentController.h"
#include "kitchen/restaurants/breakfast/Restauarant1_WhiteCream.h"
#include "kitchen/restaurants/breakfast/Restaurant1CrapePlate.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Chocolate.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Crape.h"
#include "kitchen/restaurants/breakfast/Restuarant1_Blueberries.h"
#include "kitchen/restaurants/breakfast/Restuarant1_Strawberry.h"

bool Restaurant1_PlateController::TakesHeadItem(const Plate& plate, const CookingItem& item) const {
    return dynamic_cast<const Restaurant1_Crape*>(&item) != nullptr &&
           dynamic_cast<const Restaurant1CrapePlate*>(&plate) != nullptr && !plate.isHeadItemIsKeepInPlate;
}

// Returns the topping position to fill, 1 or 2, or 0 when the plate refuses the item.
int Restaurant1_PlateController::AddOnSlot(const Plate& plate, const ItemsAddons& item) const {
    const auto* crepePlate = dynamic_cast<const Restaurant1CrapePlate*>(&plate);
    if (crepePlate == nullptr || !plate.isHeadItemIsKeepInPlate) return 0;
    const bool chocolate = dynamic_cast<const Restaurant1_Chocolate*>(&item) != nullptr;
    const bool whiteCream = dynamic_cast<const Restauarant1_WhiteCream*>(&item) != nullptr;
    const bool strawberry = dynamic_cast<const Restuarant1_Strawberry*>(&item) != nullptr;
    const bool blueberries = dynamic_cast<const Restuarant1_Blueberries*>(&item) != nullptr;
    if (!plate.isOneAddOneIskeepInPlate && (chocolate || whiteCream)) return 1;
    // The second topping depends on the first by title. With chocolate on the plate, strawberry
    // gets 2 while blueberries get 0; on a plain crepe both get 0.
    if (!plate.isTwoAddOnKeepInPlate &&
        ((strawberry && crepePlate->Holds(GameConstentController::Res1_Chocolate)) ||
         (blueberries && crepePlate->Holds(GameConstentController::Rest1_Paneer))))
        return 2;
    return 0;
}
