/*
 * Loads the grill's level and its separate cooking and burning times before the generic stove
 * refresh, so that refresh never runs with unset values.
 */
#include "kitchen/restaurants/seafood/Restaurant4_FishStove.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant4_FishStove::RefreshOvenOrStoveCondition() {
    enhancementNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest4_FishStoveUpgrade, 0);
    CookingDuration = GameBusinessModel::Rest4_Economy::COOKING_TIME_OF_FISH();
    combustionDuration = GameBusinessModel::Rest4_Economy::BURNING_TIME_OF_FISH();
    Stove::RefreshOvenOrStoveCondition();
}
