/*
 * Takes the holder's level from the juice machine's upgrade, then lets the generic holder update
 * work with it.
 */
#include "kitchen/restaurants/burger/Restaurant2_JuiceGlassHolder.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant2_JuiceGlassHolder::UpdateHolderState() {
    upgradeNo = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest2_DrinkMachineUpgrade, 0);
    ReadyToDeliverHolder::UpdateHolderState();
}
