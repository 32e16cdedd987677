/*
 * Tags a milkshake tap with its achievement and refreshes price, level and glass front, leaving
 * the rest to ReadyToServeItem.
 */
#include "kitchen/restaurants/donut/Restuarant3_DrinkGlass.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/ui/Image.h"
#include "kitchen/UpgradeSprites.h"

void Restuarant3_DrinkGlass::OnTap() {
    itemAchRewardOnCompletingGoals = InsideGameRewardOnCompletingGoals::ServeColdDrink;
    ReadyToServeItem::OnTap();
}

void Restuarant3_DrinkGlass::RefreshItemCondition() {
    itemCost = GameBusinessModel::Rest3_Economy::PRICE_OF_REST3_MAILKSHAKE();
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest3_milkshakeUpgrade, 0);
    std::string front;
    // The front is redrawn only if the image exists and Pick reports a sprite; otherwise the glass
    // keeps the one it has.
    if (auto* image = frontSideGlassImage.Get();
        image && UpgradeSprites::Pick(glassFrontSideUpgarde, advanceNumber, front, *this, "glassFrontSideUpgarde"))
        image->SetSprite(front);
    ReadyToServeItem::RefreshItemCondition();
}
