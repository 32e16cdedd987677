/*
 * Sets the ketchup's title, price and level ahead of the generic add-on refresh; the title matches
 * the third ingredient of the hot-dog recipe with ketchup.
 */
#include "kitchen/restaurants/burger/Restaurant2_KetchUp.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant2_KetchUp::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest2_Chakni;
    itemCost = GameBusinessModel::Rest2_Economy::PRICE_OF_TABLE2_KETCHUP();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest2_ChakniUpgrade, 0);
    ItemsAddons::RefreshItemCondition();
}
