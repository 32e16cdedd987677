/*
 * Drives one buy button from price text to reward animation. A press checks the network, then the
 * store's readiness, and either opens the failure popup or subscribes to the economy update and
 * hands the purchase to GamePurchaser. The update event later runs the animation once, using the
 * last recorded grant.
 */
#include "store/InAPP_Manager.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "events/PurchaseGrantEvent.h"
#include "feedback/PoolManager.h"
#include "feedback/RewardFlights.h"
#include "motion/PopUpMotion.h"
#include "store/GamePurchaser.h"
#include "store/ShopGrantFlight.h"

void InAPP_Manager::OnFirstRun() { ShowPrice(); }

// ShowPrice records the store state and the language it used, so this condition turns false again
// once the text is set.
void InAPP_Manager::OnUpdate() {
    if ((!priceFromStore_ && GamePurchaser::IsInitialized()) ||
        priceLanguage_ != engine::Localisation::CurrentLanguage())
        ShowPrice();
}

void InAPP_Manager::ShowPrice() {
    priceLanguage_ = engine::Localisation::CurrentLanguage();
    const std::string productId = ProductCatalog::ProductId(purchaseID);
    if (productId.empty() || !itemPriceTxt) return;
    priceFromStore_ = GamePurchaser::IsInitialized();
    const std::string price = GamePurchaser::GetProductPriceFromStore(productId);
    // The plain word "Buy" is the purchaser's answer when it has no store price, so it is
    // translated; a real price is shown untouched.
    itemPriceTxt->SetText(price == "Buy" ? engine::Localisation::Translate("Buy") : price);
}

void InAPP_Manager::ShowFailure(const char* message) {
    if (purchaseFailedReason) purchaseFailedReason->SetText(engine::Localisation::Translate(message, message));
    if (purchaseFailedDialogue) PopUpMotion::Open(purchaseFailedDialogue.Get(), PopUpMotion::Options{}.WithParent());
}

void InAPP_Manager::BuyIAP_Purchase() {
    if (!GamePurchaser::StoreReachable()) {
        ShowFailure(kNoNetworkMessage);
        return;
    }
    if (!GamePurchaser::IsInitialized()) {
        // Starts another attempt at initialising, but this press still ends in the popup; the
        // player has to press again.
        if (GamePurchaser::Instance) GamePurchaser::Instance->InitializePurchasing();
        ShowFailure(kNotInitialisedMessage);
        return;
    }
    // Subscribed before the purchase starts, so a grant that arrives during the call already finds
    // its handler.
    GameEventController::updateGameEconomyUIState.Subscribe(this, &InAPP_Manager::AnimateItem);
    selectedInAppp = true;
    if (GamePurchaser::Instance) GamePurchaser::Instance->BuyProductID(ProductCatalog::ProductId(purchaseID), purchaseID);
}

void InAPP_Manager::AnimateItem() {
    // One subscription serves one purchase; leaving it would let another button's grant start this
    // animation.
    GameEventController::updateGameEconomyUIState.Unsubscribe(this, &InAPP_Manager::AnimateItem);
    if (!startPosToAnimate || !selectedInAppp) return;
    selectedInAppp = false;
    const auto* image = startPosToAnimate->GetComponent<engine::Image>();
    const std::string sprite = image ? image->sprite : std::string();
    // With counters the flight follows the recorded grant; without them only the button's sprite
    // is flown, which needs a pool, a sprite and an end position.
    if (RewardFlights* counters = flights.Get()) {
        FlyPurchaseGrant(*counters, startPosToAnimate.Get(), PurchaseGrantEvent::lastGrant, endPosToAnimate.Get(), sprite);
        return;
    }
    PoolManager* pool = PoolManager::instance;
    if (!pool || sprite.empty() || !endPosToAnimate) return;
    pool->MoveMoreThenOneCliamObject(startPosToAnimate.Get(), endPosToAnimate.Get(), sprite, parentOfAnimationObject.Get());
}

void InAPP_Manager::OnDestroyed() {
    GameEventController::updateGameEconomyUIState.Unsubscribe(this, &InAPP_Manager::AnimateItem);
}
