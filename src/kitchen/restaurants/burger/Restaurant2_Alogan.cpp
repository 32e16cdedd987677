/*
 * Gives a fries portion its price and upgrade level before the generic refresh, which therefore
 * runs with the current values.
 */
#include "kitchen/restaurants/burger/Restaurant2_Alogan.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant2_Alogan::RefreshItemCondition() {
    itemCost = GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_ALOGANOCHIPS();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest2_AloganoChipsUpgrade, 0);
    ReadyToServeItem::RefreshItemCondition();
}
