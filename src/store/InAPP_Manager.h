#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "store/IAP_Purchase.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class RewardFlights;

// The component on each buy button: shows the product's price, starts its
// purchase, says in a popup when there is no network or the purchase system
// is not ready, and flies the bought goods when they are granted.
//
// Hooks:
//  OnFirstRun   the price text (the store's localised price, "Buy" until the
//               store is initialised; read again whenever it was still "Buy"
//               and the store has come up, and when the language changes).
//  OnUpdate     refreshes the price text as said above.
//  OnDestroyed  drops its flight subscription.
class InAPP_Manager : public engine::Component {
    ENGINE_COMPONENT(InAPP_Manager)
public:
    IAP_Purchase purchaseID = IAP_Purchase::Buy100Gems;
    engine::Ref<engine::SceneObject> purchaseFailedDialogue;
    engine::Ref<engine::Text> purchaseFailedReason;
    engine::Ref<engine::Text> itemPriceTxt;
    engine::Ref<engine::SceneObject> startPosToAnimate;
    engine::Ref<engine::SceneObject> endPosToAnimate;
    engine::Ref<engine::SceneObject> parentOfAnimationObject;
    // The screen's counters: the granted gems and boosters fly to them
    // through the pool and they tick up as the icons land. Without them the
    // start object's sprite flies to endPosToAnimate through the pool.
    engine::Ref<RewardFlights> flights;
    bool selectedInAppp = false;

    static inline const char* const kNoNetworkMessage = "Please connect to network for any purchase.";
    static inline const char* const kNotInitialisedMessage = "Purchase system not initialized try later.";

    // The buy button.
    void BuyIAP_Purchase();
    // On updateGameEconomyUIState after this button's purchase.
    void AnimateItem();
    void ShowPrice();

    void OnFirstRun() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    bool priceFromStore_ = false;
    std::string priceLanguage_;
    void ShowFailure(const char* message);
};
