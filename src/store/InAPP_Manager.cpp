#include "store/InAPP_Manager.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tween.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "motion/PopUpMotion.h"
#include "store/GamePurchaser.h"

void InAPP_Manager::OnFirstRun() { ShowPrice(); }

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
        if (GamePurchaser::Instance) GamePurchaser::Instance->InitializePurchasing();
        ShowFailure(kNotInitialisedMessage);
        return;
    }
    GameEventController::updateGameEconomyUIState.Subscribe(this, &InAPP_Manager::AnimateItem);
    selectedInAppp = true;
    if (GamePurchaser::Instance) GamePurchaser::Instance->BuyProductID(ProductCatalog::ProductId(purchaseID), purchaseID);
}

void InAPP_Manager::AnimateItem() {
    GameEventController::updateGameEconomyUIState.Unsubscribe(this, &InAPP_Manager::AnimateItem);
    if (!startPosToAnimate || !selectedInAppp) return;
    selectedInAppp = false;
    const auto* image = startPosToAnimate->GetComponent<engine::Image>();
    engine::SceneObject* parent = parentOfAnimationObject ? parentOfAnimationObject.Get() : startPosToAnimate->Parent();
    if (!image || !parent || !endPosToAnimate) return;
    engine::Engine& world = engine::Engine::Current();
    const engine::Vec2 from = startPosToAnimate->WorldPosition();
    const engine::Vec2 to = endPosToAnimate->WorldPosition();
    for (int i = 0; i < kFlightIcons; ++i) {
        engine::SceneObject* icon = world.CreateObject("FlyingReward", parent);
        icon->size = engine::Vec2{72.0f, 72.0f};
        icon->SetWorldPosition(from + engine::Vec2{static_cast<float>((i % 3) - 1) * 40.0f, static_cast<float>(i / 3) * 36.0f});
        icon->AddComponent<engine::Image>()->SetSprite(image->sprite);
        engine::Ref<engine::SceneObject> ref(icon);
        engine::Tweens::Move(icon, to, 0.6f)
            .SetDelay(0.06f * static_cast<float>(i))
            .SetEase(engine::Ease::InOutCirc)
            .SetRealtime()
            .OnComplete([ref] {
                if (ref) engine::Engine::Current().Destroy(ref.Get());
            });
    }
}

void InAPP_Manager::OnDestroyed() {
    GameEventController::updateGameEconomyUIState.Unsubscribe(this, &InAPP_Manager::AnimateItem);
}
