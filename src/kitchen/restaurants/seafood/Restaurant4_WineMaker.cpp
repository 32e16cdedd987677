/*
 * Sets the cooler's level and making time before the generic machine refresh, because that refresh
 * may already start a run.
 */
#include "kitchen/restaurants/seafood/Restaurant4_WineMaker.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant4_WineMaker::RefreshItemCondition() {
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest4_DrinkMachineUpgrade, 0);
    durationToMake = GameBusinessModel::Rest4_Economy::MAKING_TIME_OF_WIN();
    ReadyToServeItemMaker::RefreshItemCondition();
}
