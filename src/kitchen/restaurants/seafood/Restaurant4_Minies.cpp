/*
 * Fills the garnish's title, price and saved upgrade level first, so that the generic add-on
 * refresh called last runs with them set.
 */
#include "kitchen/restaurants/seafood/Restaurant4_Minies.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant4_Minies::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest4_Minies;
    itemCost = GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_MINIES();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest4_MiniesUpgrade, 0);
    ItemsAddons::RefreshItemCondition();
}
