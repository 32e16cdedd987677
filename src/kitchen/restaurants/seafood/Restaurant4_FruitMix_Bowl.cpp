/*
 * Sets a fruit salad bowl's price and its level, shared with the mixer, before the
 * ReadyToServeItem refresh runs.
 */
#include "kitchen/restaurants/seafood/Restaurant4_FruitMix_Bowl.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant4_FruitMix_Bowl::RefreshItemCondition() {
    itemCost = GameBusinessModel::Rest4_Economy::PRICE_OF_TABLE4_FRUIT_MIX();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest4_FruitMix_MachineUpgrade, 0);
    ReadyToServeItem::RefreshItemCondition();
}
