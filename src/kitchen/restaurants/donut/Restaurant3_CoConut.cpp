/*
 * Sets the coconut's title, price and upgrade level before handing over to the shared add-on
 * refresh, so that step never sees stale values.
 */
#include "kitchen/restaurants/donut/Restaurant3_CoConut.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant3_CoConut::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest3_PastriesCoconut;
    itemCost = GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_COCONUT();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest3_pastriesCoconutSpritesUpgrade, 0);
    ItemsAddons::RefreshItemCondition();
}
