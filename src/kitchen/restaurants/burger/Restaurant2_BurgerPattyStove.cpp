/*
 * Loads the patty grill's level and its cooking and burning times before the generic stove
 * refresh, so that refresh does not work with old durations.
 */
#include "kitchen/restaurants/burger/Restaurant2_BurgerPattyStove.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant2_BurgerPattyStove::RefreshOvenOrStoveCondition() {
    enhancementNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest2_BurgerMeatStoveUpgrade, 0);
    CookingDuration = GameBusinessModel::Rest2_Economy::COOKING_DURATION_OF_MEAT();
    combustionDuration = GameBusinessModel::Rest2_Economy::BURNING_DURATION_OF_MEAT();
    Stove::RefreshOvenOrStoveCondition();
}
