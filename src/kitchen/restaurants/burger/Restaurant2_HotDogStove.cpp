/*
 * Loads the sausage grill's level and times before the generic stove refresh.
 * COOKING_DURAION_OF_MEAT is a separate getter from the patty grill's COOKING_DURATION_OF_MEAT,
 * despite the near-identical name.
 */
#include "kitchen/restaurants/burger/Restaurant2_HotDogStove.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant2_HotDogStove::RefreshOvenOrStoveCondition() {
    enhancementNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest2_HotDogStoveUpgrade, 0);
    CookingDuration = GameBusinessModel::Rest2_Economy::COOKING_DURAION_OF_MEAT();
    combustionDuration = GameBusinessModel::Rest2_Economy::BURNING_TIME_OF_SAUSAGE();
    Stove::RefreshOvenOrStoveCondition();
}
