/*
 * Sets the pot's upgrade level and both durations before the generic stove refresh, so that
 * refresh runs with this restaurant's values and not the previous ones.
 */
#include "kitchen/restaurants/seafood/Restaurant4_LoobsterStove.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant4_LoobsterStove::RefreshOvenOrStoveCondition() {
    enhancementNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest4_LoobsterStoveUpgrade, 0);
    CookingDuration = GameBusinessModel::Rest4_Economy::COOKING_TIME_OF_LOOBSTER();
    combustionDuration = GameBusinessModel::Rest4_Economy::BURNING_TIME_OF_LOOBSTER();
    Stove::RefreshOvenOrStoveCondition();
}
