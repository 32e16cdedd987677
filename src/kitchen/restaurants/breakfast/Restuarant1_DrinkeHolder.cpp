/*
 * Reads the coffee machine's own upgrade key, so holder and machine share one level, then runs the
 * generic update.
 */
#include "kitchen/restaurants/breakfast/Restuarant1_DrinkeHolder.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restuarant1_DrinkeHolder::UpdateHolderState() {
    upgradeNo = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest1_CoffeeMachineUpgrade, 0);
    ReadyToDeliverHolder::UpdateHolderState();
}
