/*
 * Loads the chocolate's title, price and level, then lets ItemsAddons refresh from them; the title
 * is the one the plate routing checks before admitting strawberry.
 */
#include "kitchen/restaurants/breakfast/Restaurant1_Chocolate.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant1_Chocolate::RefreshItemCondition() {
    itemTitle = GameConstentController::Res1_Chocolate;
    itemCost = GameBusinessModel::Rest1_Economy::PRICE_OF_REST1_CHOCOLATE();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest1_ChocolateUpgrade, 0);
    ItemsAddons::RefreshItemCondition();
}
