/*
 * Loads the fryer's upgrade level and making time first, so that the generic machine refresh runs
 * with both up to date.
 */
#include "kitchen/restaurants/burger/Restaurant2_AloganoMachine.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant2_AloganoMachine::RefreshItemCondition() {
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest2_AloganoMachineUpgrade, 0);
    durationToMake = GameBusinessModel::Rest2_Economy::MAKING_TIME_OF_ALOGANO_CHIPS();
    ReadyToServeItemMaker::RefreshItemCondition();
}
