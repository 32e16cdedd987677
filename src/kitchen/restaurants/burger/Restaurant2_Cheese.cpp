/*
 * Sets the cheese's title, price and level ahead of the generic add-on refresh; the title matches
 * the ingredient in the burger recipes with cheese.
 */
#include "kitchen/restaurants/burger/Restaurant2_Cheese.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant2_Cheese::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest2_Paneer;
    itemCost = GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_PANEER();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest2_PaneerUpgrade, 0);
    ItemsAddons::RefreshItemCondition();
}
