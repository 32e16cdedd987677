/*
 * Keeps the hot-dog bun source's title, price, level and top-half sprite current, and sends a copy
 * to a plate when tapped.
 */
#include "kitchen/restaurants/burger/Restaurant2_HotDog.h"

#include "audio/MusicAndSoundsController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "kitchen/RestaurantTutorials.h"
#include "kitchen/UpgradeSprites.h"

// Replaces the generic tap instead of extending it: the base OnTap is not called.
void Restaurant2_HotDog::OnTap() {
    KeepItemOnPlate();
    RestaurantTutorials::Advance();
}

void Restaurant2_HotDog::RefreshItemCondition() {
    itemTitle = GameConstentController::Rest2_HotDogRoty;
    itemCost = GameBusinessModel::Rest2_Economy::PRICE_OF_REST2_HOTDOG_BUN();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest2_HotDogRotyUpgrade, 0);
    // The hot-dog plate reads hotDogShakalOna off the bun it receives to draw the top half.
    UpgradeSprites::Pick(hotdogPassShakalUpgrade, advanceNumber, hotDogShakalOna, *this, "hotdogPassShakalUpgrade");
    ItemsAddons::RefreshItemCondition();
}

void Restaurant2_HotDog::KeepItemOnPlate() {
    SendCopyToPlate(Owner());
    MusicAndSoundsController::PlayIfAny(GameConstentController::ItemTapSound);
}
