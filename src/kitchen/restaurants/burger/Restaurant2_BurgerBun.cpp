/*
 * Keeps the bun source's title, price, level and top-half sprite current, and answers a tap by
 * sending a copy to a plate.
 */
#include "kitchen/restaurants/burger/Restaurant2_BurgerBun.h"

#include "audio/MusicAndSoundsController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "kitchen/UpgradeSprites.h"

void Restaurant2_BurgerBun::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest2_BurgerBun;
    itemCost = GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_BURGER_BUN();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest2_BurgerRotyUpgrade, 0);
    // The burger plate reads burgerPassShaklona off the bun it receives when it makes the top
    // half.
    UpgradeSprites::Pick(burgerPassMakh, advanceNumber, burgerPassShaklona, *this, "burgerPassMakh");
    ItemsAddons::RefreshItemCondition();
}

void Restaurant2_BurgerBun::KeepItemOnPlate() {
    SendCopyToPlate(Owner());
    MusicAndSoundsController::PlayIfAny(GameConstentController::ItemTapSound);
}
