/*
 * Fills the sauce's title, price and saved upgrade level first, so that the generic add-on refresh
 * called last runs with them set.
 */
#include "kitchen/restaurants/seafood/Restaurant4_Vinager.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant4_Vinager::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest4_Vinager;
    itemCost = GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_VINAGER();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest4_VinagerUpgrade, 0);
    ItemsAddons::RefreshItemCondition();
}
