/*
 * Stores the crepe's title, price and level first and calls the generic cooking-item refresh last,
 * so that refresh sees current values.
 */
#include "kitchen/restaurants/breakfast/Restaurant1_Crape.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant1_Crape::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest1_Crape;
    itemCost = GameBusinessModel::Rest1_Economy::PRICE_OF_REST1_CRAPE();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest1_CrapeUpgrade, 0);
    CookingItem::RefreshItemCondition();
}
