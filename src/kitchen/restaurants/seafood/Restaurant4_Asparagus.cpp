/*
 * Loads the asparagus title, price and upgrade level, which is 0 if unsaved, before the
 * ItemsAddons refresh takes over.
 */
#include "kitchen/restaurants/seafood/Restaurant4_Asparagus.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant4_Asparagus::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest4_Asparagus;
    itemCost = GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_ASPARAGUS();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest4_AsparagusUpgrade, 0);
    ItemsAddons::RefreshItemCondition();
}
