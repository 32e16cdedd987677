/*
 * Loads the fryer's upgrade level and its cooking and burning times, then runs the shared stove
 * refresh, which comes last so it sees them.
 */
#include "kitchen/restaurants/donut/Restaurant3_DountStove.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant3_DountStove::RefreshOvenOrStoveCondition() {
    enhancementNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest3_DountStove_Upgrade, 0);
    CookingDuration = GameBusinessModel::Rest3_Economy::COOKING_TIME_OF_DONUT();
    combustionDuration = GameBusinessModel::Rest3_Economy::BURNING_TIME_OF_DONUT();
    Stove::RefreshOvenOrStoveCondition();
}
