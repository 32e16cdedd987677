/*
 * Fills in the topping's title, price and level before handing over to ItemsAddons, so the base
 * refresh starts with all three values set.
 */
#include "kitchen/restaurants/breakfast/Restauarant1_WhiteCream.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restauarant1_WhiteCream::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest1_Paneer;
    itemCost = GameBusinessModel::Rest1_Economy::PRICE_OF_TABLE1_CHEESE();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest1_CheeseUpgrade, 0);
    ItemsAddons::RefreshItemCondition();
}
