/*
 * Prepares the blueberries' title, price and level for the ItemsAddons refresh, which runs last;
 * the title is the third entry of the plate's white-cream recipe.
 */
#include "kitchen/restaurants/breakfast/Restuarant1_Blueberries.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restuarant1_Blueberries::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest1_BlueBerries;
    itemCost = GameBusinessModel::Rest1_Economy::PRICE_OF_REST1_BLUEBERRIES();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest1_BlueBerriesUpgrade, 0);
    ItemsAddons::RefreshItemCondition();
}
