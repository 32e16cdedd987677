/*
 * Sets up the juice glass's own values before handing over to the generic item.
 */
#include "kitchen/restaurants/burger/Restaurante2_DrinkGlass.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurante2_DrinkGlass::OnTap() {
    // The achievement kind must be set before the base tap, which would otherwise run with the old
    // one.
    itemAchRewardOnCompletingGoals = InsideGameRewardOnCompletingGoals::ServeColdDrink;
    ReadyToServeItem::OnTap();
}

void Restaurante2_DrinkGlass::RefreshItemCondition() {
    itemCost = GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_DRINK();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest2_DrinkGlassUpgrade, 0);
    ReadyToServeItem::RefreshItemCondition();
}
