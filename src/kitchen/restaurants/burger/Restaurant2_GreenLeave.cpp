/*
 * Sets the lettuce's title, price and level ahead of the generic add-on refresh; the title matches
 * the ingredient in the burger recipes with lettuce.
 */
#include "kitchen/restaurants/burger/Restaurant2_GreenLeave.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant2_GreenLeave::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest2_GreenLeaves;
    itemCost = GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_SHEENY_PARY();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest2_SheenyPryUpgrade, 0);
    ItemsAddons::RefreshItemCondition();
}
