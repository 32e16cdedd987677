/*
 * Sets the slot's level from the saved toast machine upgrade, with 0 as the default, and its times
 * from the bread figures.
 */
#include "kitchen/restaurants/christmas/EventTable_CakeStove.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void EventTable_CakeStove::RefreshOvenOrStoveCondition() {
    enhancementNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest1_ToastMachineUpgrade, 0);
    CookingDuration = GameBusinessModel::Rest1_Economy::COOKING_TIME_OF_BREAD();
    combustionDuration = GameBusinessModel::Rest1_Economy::BURNING_TIME_OF_BREAD();
    // Runs last, so the generic refresh works with the values just loaded.
    Stove::RefreshOvenOrStoveCondition();
}
