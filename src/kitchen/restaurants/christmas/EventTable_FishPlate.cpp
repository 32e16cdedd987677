/*
 * Lists the titles that make up each of the four fish dishes and pairs every list with its dish.
 * The plate refresh in EventTable_Plate calls the setup that fills the lists and finds the dish
 * controller. Recipes() only refers to what that setup stored, so the setup has to come first.
 */
#include "kitchen/restaurants/christmas/EventTable_FishPlate.h"

#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "kitchen/CookingItem.h"
#include "kitchen/restaurants/christmas/EvenTableServingItemsController.h"

using GCC = GameConstentController;

void EventTable_FishPlate::MoveHeadItemPlate(CookingItem* item) {
    Plate::MoveHeadItemPlate(item);
    // Done after the base placing, so that this position is the one that stays.
    if (item) item->Object().SetSiblingIndex(1);
}

void EventTable_FishPlate::SettingPlatesAndTheirPossibleCombinitionIDS() {
    servingItemsController = EvenTableServingItemsController::instanceEventTable;
    fishID = {GCC::ChristmasTable_Fish};
    fishOnionID = {GCC::ChristmasTable_Fish, GCC::ChristmasTable_FishOnion};
    fishLemonSauceID = {GCC::ChristmasTable_Fish, GCC::ChristmasTable_FishLemonSauce};
    fishOnionLemonSauceID = {GCC::ChristmasTable_Fish, GCC::ChristmasTable_FishLemonSauce, GCC::ChristmasTable_FishOnion};
}

std::vector<Plate::Recipe> EventTable_FishPlate::Recipes() const {
    const EvenTableServingItemsController* dishes = servingItemsController.Get();
    // Without the dish controller there is no dish to name, so the plate offers no recipes.
    if (dishes == nullptr) return {};
    // The entries point at this plate's own lists rather than copies, so they must not outlive the
    // plate.
    return {
        {&fishID, dishes->fish},
        {&fishOnionID, dishes->fishOnion},
        {&fishLemonSauceID, dishes->fishLemonSauce},
        {&fishOnionLemonSauceID, dishes->fishOnionLemonSauce},
    };
}
