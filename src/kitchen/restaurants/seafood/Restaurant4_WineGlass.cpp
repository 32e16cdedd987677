/*
 * Sets the wine's price and level before the generic refresh; the level key is the machine's, so
 * both upgrade together.
 */
#include "kitchen/restaurants/seafood/Restaurant4_WineGlass.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant4_WineGlass::RefreshItemCondition() {
    itemCost = GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_WINE();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest4_DrinkMachineUpgrade, 0);
    ReadyToServeItem::RefreshItemCondition();
}
