/*
 * Fills in the chocolate's title, price and upgrade level, then runs the shared add-on refresh,
 * which comes last so that it works with these values.
 */
#include "kitchen/restaurants/donut/Restaurant3_Chocolate.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant3_Chocolate::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest3_DonutChocolate;
    itemCost = GameBusinessModel::Rest3_Economy::PRICE_OF_TABLE3_CHOCOLATE();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest3_donutsChocolateUpgrade, 0);
    ItemsAddons::RefreshItemCondition();
}
