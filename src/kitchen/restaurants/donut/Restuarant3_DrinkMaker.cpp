/*
 * Gives the milkshake machine its saved level and making time; both must precede the base refresh,
 * since that starts the first run.
 */
#include "kitchen/restaurants/donut/Restuarant3_DrinkMaker.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restuarant3_DrinkMaker::RefreshItemCondition() {
    advanceNumber =
        GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest3_MalikShakeMachineUpgrade, 0);
    durationToMake = GameBusinessModel::Rest3_Economy::MAKING_TIME_OF_DRINK();
    ReadyToServeItemMaker::RefreshItemCondition();
}
