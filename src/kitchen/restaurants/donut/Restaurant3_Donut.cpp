/*
 * Fills in the donut's title, price and upgrade level, then runs the shared cooking-item refresh
 * with those values in place.
 */
#include "kitchen/restaurants/donut/Restaurant3_Donut.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant3_Donut::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest3_Donut;
    itemCost = GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_DONUT();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest3_donutUpgrade, 0);
    CookingItem::RefreshItemCondition();
}
