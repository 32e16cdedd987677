/*
 * Reads the milkshake machine's upgrade level into the holder before the shared holder update
 * runs.
 */
#include "kitchen/restaurants/donut/Restaurant3_DrinkGlassHolder.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant3_DrinkGlassHolder::UpdateHolderState() {
    upgradeNo = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest3_MalikShakeMachineUpgrade, 0);
    ReadyToDeliverHolder::UpdateHolderState();
}
