/*
 * Sets the patty's title, price and level before the generic cooking refresh; the title is the
 * ingredient name that the burger plate's recipes list.
 */
#include "kitchen/restaurants/burger/Restaurant2_BurgerPatty.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

void Restaurant2_BurgerPatty::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest2_BurgerMeat;
    itemCost = GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_BURGER_MEAT();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest2_BurgerMeatUpgrade, 0);
    CookingItem::RefreshItemCondition();
}
