/*
 * Fills the lobster's title, price and saved upgrade level first, so that the generic cooking-item
 * refresh called last runs with them set.
 */
#include "kitchen/restaurants/seafood/Restaurant4_Loobster.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant4_Loobster::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest4_Loobster;
    itemCost = GameBusinessModel::Rest4_Economy::PRICE_OF_REST4_LOOBSTER();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest4_LoobsterUpgrade, 0);
    CookingItem::RefreshItemCondition();
}
