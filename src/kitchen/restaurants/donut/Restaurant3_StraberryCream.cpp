/*
 * Fills the inherited title, price and upgrade level for strawberry cream, the level defaulting to
 * 0, before passing control to the shared ItemsAddons refresh.
 */
#include "kitchen/restaurants/donut/Restaurant3_StraberryCream.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant3_StraberryCream::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest3_DonutStrawberryCream;
    itemCost = GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_STRAWBERRY_CREAM();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest3_donutStrawberryCreamUpgrade, 0);
    ItemsAddons::RefreshItemCondition();
}
