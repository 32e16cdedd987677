/*
 * Fills the lemon's title, price and saved upgrade level first, so that the generic add-on refresh
 * called last runs with them set.
 */
#include "kitchen/restaurants/seafood/Restaurant4_Lemon.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant4_Lemon::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest4_Lemon;
    itemCost = GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_LEMON();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest4_LemonUpgrade, 0);
    ItemsAddons::RefreshItemCondition();
}
