/*
 * Readies the strawberry's title, price and level, then runs the ItemsAddons refresh on them; the
 * title is the last entry of the plate's chocolate recipe.
 */
#include "kitchen/restaurants/breakfast/Restuarant1_Strawberry.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restuarant1_Strawberry::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest1_Strawberry;
    itemCost = GameBusinessModel::Rest1_Economy::PRICE_OF_REST1_STRAWBERRY();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest1_StrawberyyUpgrade, 0);
    ItemsAddons::RefreshItemCondition();
}
