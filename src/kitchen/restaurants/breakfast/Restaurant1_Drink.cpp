/*
 * Dresses a coffee cup for its upgrade level and marks its tap as a coffee goal. One level picks
 * the front, back, fill and holder pictures, and a part whose image is missing or whose pick fails
 * keeps its current sprite.
 */
#include "kitchen/restaurants/breakfast/Restaurant1_Drink.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "kitchen/UpgradeSprites.h"

void Restaurant1_Drink::OnTap() {
    itemAchRewardOnCompletingGoals = InsideGameRewardOnCompletingGoals::ServeCoffee;
    ReadyToServeItem::OnTap();
}

void Restaurant1_Drink::RefreshItemCondition() {
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest1_CoffeeUpgrade, 0);
    itemCost = GameBusinessModel::Rest1_Economy::PRICE_OF_TABLE1_COFFEE();
    std::string look;
    // A cup without a separate front image uses the item's own image as its front.
    engine::Image* front = cofeeGlassFrontSideImage.Get() ? cofeeGlassFrontSideImage.Get() : ItemImage();
    if (front && UpgradeSprites::Pick(drinkGlassFrontSide, advanceNumber, look, *this, "drinkGlassFrontSide"))
        front->SetSprite(look);
    if (auto* back = cofeeGlassBackSideImage.Get();
        back && UpgradeSprites::Pick(drinkGlassBackSide, advanceNumber, look, *this, "drinkGlassBackSide"))
        back->SetSprite(look);
    if (auto* fill = itemFillImage.Get();
        fill && UpgradeSprites::Pick(itemFillUpgrades, advanceNumber, look, *this, "itemFillUpgrades"))
        fill->SetSprite(look);
    // No image changes here; the picked name goes into itemSpriteOnHolder.
    UpgradeSprites::Pick(itemUpgradeImagesOnHolder, advanceNumber, itemSpriteOnHolder, *this,
                         "itemUpgradeImagesOnHolder");
}
