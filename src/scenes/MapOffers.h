#pragma once
// The map's two offers, opened by its start-up popups: the head chef's pack
// and the no-ads offer. Each is a dialogue of the map ("MapBackdrop/ChefOffer",
// "MapBackdrop/NoAdsOffer") showing what it holds, the store's price on its
// buy button ("BuyButton/Price") and a close button that Back presses too.
// Buying goes through the store (its buy component on the button); once the
// purchase is granted the map flies the goods to its counters and the offer
// closes, which lets the popup queue go on.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "store/IAP_Purchase.h"

namespace engine {
class SceneObject;
}
class MapUserInterfaceHandler;

// Closes its offer when the offer's own product has been granted.
//
// Hooks:
//  OnCreated    listens to the granted purchases.
//  OnDestroyed  stops listening.
class MapOfferPopUp : public engine::Component {
    ENGINE_COMPONENT(MapOfferPopUp)
public:
    IAP_Purchase purchase = IAP_Purchase::BuyHeadChefPack;
    engine::Ref<engine::SceneObject> popUp;
    engine::Ref<MapUserInterfaceHandler> map;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Granted();
};

namespace mapparts {

inline constexpr const char* kChefOfferPath = "MapBackdrop/ChefOffer";
inline constexpr const char* kNoAdsOfferPath = "MapBackdrop/NoAdsOffer";

// Both offers on the map's backdrop (build it after the piggy bank's
// purchase: they share its failure dialogue).
void BuildMapOffers(engine::SceneObject& canvas, MapUserInterfaceHandler& map);

}  // namespace mapparts
