/*
 * Puts the jelly title, price and saved upgrade level in the inherited fields, then lets the
 * ItemsAddons refresh work from them.
 */
#include "kitchen/restaurants/donut/Restuarant3_Jelly.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restuarant3_Jelly::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest3_PastriesJelly;
    itemCost = GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_JELLY();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest3_pastriesJellySpritesUpgrade, 0);
    ItemsAddons::RefreshItemCondition();
}
