/*
 * Chooses a crepe plate for each cooked crepe and topping. Both methods walk plates in list order
 * and stop at the first plate that fits, so the order of the list decides between equal plates.
 * The plate's own flags and its list of titles carry the state; nothing is remembered here.
 */
#include "kitchen/restaurants/breakfast/Restaurant1_PlateController.h"

#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "kitchen/restaurants/breakfast/Restauarant1_WhiteCream.h"
#include "kitchen/restaurants/breakfast/Restaurant1CrapePlate.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Chocolate.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Crape.h"
#include "kitchen/restaurants/breakfast/Restuarant1_Blueberries.h"
#include "kitchen/restaurants/breakfast/Restuarant1_Strawberry.h"

void Restaurant1_PlateController::SendHeadItemToWordsPlate(CookingItem* item) {
    // A crepe that finds no plate is left untouched, unlike a topping, which is destroyed.
    if (dynamic_cast<Restaurant1_Crape*>(item) == nullptr) return;
    for (const auto& ref : plates) {
        auto* plate = dynamic_cast<Restaurant1CrapePlate*>(ref.Get());
        if (plate && plate->isplateIsAbleToUse && !plate->isHeadItemIsKeepInPlate) {
            plate->MoveHeadItemPlate(item);
            return;
        }
    }
}

void Restaurant1_PlateController::SendAddOnToWordsPlate(ItemsAddons* item) {
    if (item == nullptr) return;
    const bool chocolate = dynamic_cast<Restaurant1_Chocolate*>(item) != nullptr;
    const bool whiteCream = dynamic_cast<Restauarant1_WhiteCream*>(item) != nullptr;
    const bool strawberry = dynamic_cast<Restuarant1_Strawberry*>(item) != nullptr;
    const bool blueberries = dynamic_cast<Restuarant1_Blueberries*>(item) != nullptr;
    for (const auto& ref : plates) {
        auto* plate = dynamic_cast<Restaurant1CrapePlate*>(ref.Get());
        // A topping needs a crepe beneath it, so empty plates are passed over.
        if (plate == nullptr || !plate->isplateIsAbleToUse || !plate->isHeadItemIsKeepInPlate) continue;
        if (!plate->isOneAddOneIskeepInPlate && (chocolate || whiteCream)) {
            plate->Keep_First_AddOn_InPlate(item);
            return;
        }
        // If the first plate holds a plain crepe and the second a crepe with white cream,
        // blueberries skip the first and land on the second.
        if (!plate->isTwoAddOnKeepInPlate &&
            ((strawberry && plate->Holds(GameConstentController::Res1_Chocolate)) ||
             (blueberries && plate->Holds(GameConstentController::Rest1_Paneer)))) {
            plate->Keep_Second_AddOn_InPlate(item);
            return;
        }
    }
    engine::Engine::Current().Destroy(item->Owner());
}
