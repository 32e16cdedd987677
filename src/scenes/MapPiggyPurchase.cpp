// The piggy bank's purchase on the map: the store's buy component for the
// piggy bank product, and the dialogue that says why a purchase could not
// start (no network, the store not ready).
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/MapUserInterfaceHandler.h"
#include "scenes/MapSceneParts.h"
#include "scenes/MenuWidgets.h"
#include "store/IAP_Purchase.h"
#include "store/InAPP_Manager.h"

using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

namespace mapparts {

void BuildPiggyPurchase(SceneObject& canvas, MapUserInterfaceHandler& map) {
    SceneObject* owner = engine::Engine::Current().CreateObject("PiggyPurchase", &canvas);
    auto* purchase = owner->AddComponent<InAPP_Manager>();
    purchase->purchaseID = IAP_Purchase::BuyPiggyBank;
    // The map flies the granted gems itself (MapUserInterfaceHandler::OnPurchaseGranted).
    if (SceneObject* backdrop = canvas.Find("MapBackdrop")) {
        SceneObject* failed = MapDialogue("PurchaseFailed", backdrop, map, "Purchase failed", "");
        engine::Text* reason = PlainLabel("Reason", failed, Vec2{0.0f, 60.0f}, Vec2{840.0f, 150.0f}, "", 40.0f, false);
        reason->color = engine::Color::FromHex("#3A2A20");
        purchase->purchaseFailedDialogue = engine::Ref<SceneObject>(failed);
        purchase->purchaseFailedReason = engine::Ref<engine::Text>(reason);
    }
    engine::Ref<InAPP_Manager> ref(purchase);
    map.purchasePiggyBank = [ref] {
        if (InAPP_Manager* manager = ref.Get()) manager->BuyIAP_Purchase();
    };
}

}  // namespace mapparts
