/*
 * Fills in the pastry's title, price and upgrade level first, so the shared cooking-item refresh
 * that follows works with them.
 */
#include "kitchen/restaurants/donut/Restaurant3_Pestries.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant3_Pestries::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest3_Pastries;
    itemCost = GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_PESTRIES();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest3_pastriesSpritesUpgrade, 0);
    CookingItem::RefreshItemCondition();
}
