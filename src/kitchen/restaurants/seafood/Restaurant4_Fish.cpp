/*
 * Gives a fish its title, price and saved level, then runs the CookingItem refresh with those
 * values in place.
 */
#include "kitchen/restaurants/seafood/Restaurant4_Fish.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant4_Fish::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest4_Fish;
    itemCost = GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_FISH();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest4_FishUpgrade, 0);
    CookingItem::RefreshItemCondition();
}
