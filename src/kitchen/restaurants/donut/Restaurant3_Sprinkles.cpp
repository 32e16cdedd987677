/*
 * Loads the sprinkles title, price and saved upgrade level into inherited fields first, so the
 * closing ItemsAddons refresh runs with them already set.
 */
#include "kitchen/restaurants/donut/Restaurant3_Sprinkles.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant3_Sprinkles::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest3_DonutSprinkles;
    itemCost = GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_SPRINKLES();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest3_donutSprinklesUpgrade, 0);
    ItemsAddons::RefreshItemCondition();
}
