/*
 * Supplies the white cream title, price and level to the ItemsAddons refresh;
 * Restuarant3_WhiteCream calls this first and then uses the level.
 */
#include "kitchen/restaurants/donut/Restaurant3_WhiteCream.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant3_WhiteCream::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest3_PastriesWhiteCream;
    itemCost = GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_WHITECREAM();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest3_pastriesCreamSpritesUpgrade, 0);
    ItemsAddons::RefreshItemCondition();
}
