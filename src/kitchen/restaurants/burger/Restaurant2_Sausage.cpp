/*
 * Sets the sausage's title, price and saved upgrade level first, so the generic refresh that
 * follows runs with the new values in place.
 */
#include "kitchen/restaurants/burger/Restaurant2_Sausage.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant2_Sausage::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest2_HotDogMeat;
    itemCost = GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_HOTDOG_SAUSAGE();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest2_HotDogMeatUpgrade, 0);
    CookingItem::RefreshItemCondition();
}
