/*
 * Lists the titles that make up each of the five soup dishes and pairs every list with its dish.
 * The plate refresh runs the setup that fills the lists and finds the dish controller, and
 * Recipes() relies on both. Taps and the placing of the bowl add one step each to the generic
 * plate.
 */
#include "kitchen/restaurants/christmas/EventTable_SoupPlate.h"

#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "kitchen/CookingItem.h"
#include "kitchen/restaurants/christmas/EvenTableServingItemsController.h"

using GCC = GameConstentController;

void EventTable_SoupPlate::OnTap() {
    // Set before the base handles the tap, so that the goal is already in place when the tap is
    // processed.
    itemAchRewardOnCompletingGoals = InsideGameRewardOnCompletingGoals::ServeToast;
    Plate::OnTap();
}

void EventTable_SoupPlate::MoveHeadItemPlate(CookingItem* item) {
    Plate::MoveHeadItemPlate(item);
    // Done after the base placing, so that this position is the one that stays.
    if (item) item->Object().SetSiblingIndex(1);
}

void EventTable_SoupPlate::SettingPlatesAndTheirPossibleCombinitionIDS() {
    // Fetched anew at each setup, so a refresh picks up the current controller.
    servingItemsController = EvenTableServingItemsController::instanceEventTable;
    soupID = {GCC::ChristmasTable_Soup};
    soupPotatoesID = {GCC::ChristmasTable_Soup, GCC::ChristmasTable_SoupPotatoes};
    soupPoatatoesGreenLeafID = {GCC::ChristmasTable_Soup, GCC::ChristmasTable_SoupPotatoes,
                                GCC::ChristmasTable_SoupGreenLeaf};
    // Sauce begins its own pair of lists; no list holds both potatoes and sauce.
    soupSauceID = {GCC::ChristmasTable_Soup, GCC::ChristmasTable_SoupSauce};
    soupSauceGreenLeafID = {GCC::ChristmasTable_Soup, GCC::ChristmasTable_SoupSauce, GCC::ChristmasTable_SoupGreenLeaf};
}

std::vector<Plate::Recipe> EventTable_SoupPlate::Recipes() const {
    const EvenTableServingItemsController* dishes = servingItemsController.Get();
    // Without the dish controller there is no dish to name, so the plate offers no recipes.
    if (dishes == nullptr) return {};
    // The entries point at this plate's own lists, so a later setup shows through them and they
    // must not outlive the plate.
    return {
        {&soupID, dishes->soup},
        {&soupPotatoesID, dishes->soupPotatoes},
        {&soupPoatatoesGreenLeafID, dishes->soupPotatoesGreenLeaf},
        {&soupSauceID, dishes->soupSauce},
        {&soupSauceGreenLeafID, dishes->soupSauceGreenLeaf},
    };
}
