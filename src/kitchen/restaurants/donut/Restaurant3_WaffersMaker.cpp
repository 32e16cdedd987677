/*
 * Sets the waffle iron's level and making time from the economy before the tap-started refresh,
 * which runs last.
 */
#include "kitchen/restaurants/donut/Restaurant3_WaffersMaker.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant3_WaffersMaker::RefreshItemCondition() {
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest3_WafferStoveUpgrade, 0);
    durationToMake = GameBusinessModel::Rest3_Economy::MAKING_TIME_OF_WAFERS();
    TapStartedItemMaker::RefreshItemCondition();
}
