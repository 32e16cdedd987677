/*
 * Fills the purchase popup for the booster selected by `boosterAmount`, which is an index here and
 * not a quantity, and carries out the purchase. The descriptions start as catalogue defaults in
 * the constructor and are copied to the displayed list in OnCreated. Both the popup and the
 * purchase work out `boosterCost` again from the current index.
 */
#include "boosters/GameBoostUserInterfaceController.h"

#include "audio/MusicAndSoundsController.h"
#include "boosters/BoosterToast.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tween.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "motion/PopUpMotion.h"

using GBC = GameBoosterController;
using GCC = GameConstentController;

GameBoostUserInterfaceController::GameBoostUserInterfaceController() {
    for (int i = 0; i < GBC::kBoosterCount; ++i) boosterDescriptions[static_cast<size_t>(i)] = GBC::DefaultDescription(i);
}

void GameBoostUserInterfaceController::OnCreated() {
    GameBoosterUserInterFaceController::OnCreated();
    // assign replaces the whole list, so its positions keep matching the booster indexes. Later
    // changes to boosterDescriptions do not reach it.
    purchaseBoostInfo.assign(boosterDescriptions.begin(), boosterDescriptions.end());
}

void GameBoostUserInterfaceController::DisplayNoBoosterAvailablPpUp() {
    // A negative index becomes a huge size_t and fails the size checks below, so the picture and
    // texts are left as they were.
    const size_t index = static_cast<size_t>(boosterAmount);
    boosterCost = PriceOf(boosterAmount);
    ShowPurchaseCost();
    if (purchaseBoosterImage && index < purchaseBoosterPng.size())
        purchaseBoosterImage->SetSprite(purchaseBoosterPng[index]);
    if (purchaseBoosterTitle && index < purchaseBoosterTitleListForEchBost.size())
        purchaseBoosterTitle->SetText(engine::Localisation::Translate(purchaseBoosterTitleListForEchBost[index]));
    if (purchaseBoostInfoTxt && index < purchaseBoostInfo.size())
        purchaseBoostInfoTxt->SetText(engine::Localisation::Translate(purchaseBoostInfo[index]));
    if (amountOfBoosterToUse) amountOfBoosterToUse->SetText("0");
    if (diamondShwingArea) diamondShwingArea->SetActive(false);
    if (!purchaseBoostePopUp) return;
    ShowGemTotal();
    // The gem total comes once the popup has opened.
    engine::Ref<engine::SceneObject> gemArea = diamondShwingArea;
    PopUpMotion::Open(purchaseBoostePopUp.Get(), PopUpMotion::Options{}.WithParent(), [gemArea] {
        if (gemArea) gemArea->SetActive(true);
    });
}

void GameBoostUserInterfaceController::BoosterPurchaseKa() {
    if (boosterAmount < 0 || boosterAmount >= GBC::kBoosterCount) return;
    boosterCost = PriceOf(boosterAmount);
    // Gems equal to the price are enough: at a price of 50, 50 gems buy and 49 lead to the shop.
    if (GameBusinessModel::HardCurrencyGems() < boosterCost) {
        // The gem page, or a toast over the purchase popup while there is no shop.
        if (purchaseBoostePopUp)
            OpenShopOrSayComingSoon(*purchaseBoostePopUp, false, engine::Vec2{0.0f, -110.0f});
        else
            GCC::LoadShop(false);
        return;
    }
    ChangeValaueOfBooster();
    if (MusicAndSoundsController::instance) MusicAndSoundsController::instance->Play(GCC::Activate_Booster);
    BuyThreeForGems();
    // Read back from the store and not computed, so the text shows what was really saved,
    // including the stock limit.
    if (amountOfBoosterToUse) amountOfBoosterToUse->SetText(std::to_string(GBC::Stock(boosterAmount)));
    ChangeValaueOfBooster();
}
