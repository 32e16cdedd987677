/*
 * Passes each item to the station that handles it and keeps the list of finished items ready to
 * serve. The forwarding methods hold no kitchen logic: each looks up its controller and hands the
 * item on. Every station is optional, so each lookup is tested for null first. StartRestaurant
 * refreshes the stations in a fixed order, while the ready list is changed through
 * EnterItemToListOfReady and OutFromTheListOfReady.
 */
#include "kitchen/RestaurantController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "kitchen/ClickServeItem.h"
#include "kitchen/CookingItem.h"
#include "kitchen/CustomerDesk.h"
#include "kitchen/GameStoveController.h"
#include "kitchen/ItemsAddons.h"
#include "kitchen/PlateController.h"
#include "kitchen/ProductController.h"
#include "kitchen/ReadyToServeItem.h"
#include "kitchen/RedyMadeServeItemControler.h"

namespace {
// A copy that reaches no station is not left lying on the counter.
void Discard(engine::Component* item) {
    // Destroys the owning scene object, not just the component, so the picture goes too.
    if (item && item->Owner()) engine::Engine::Current().Destroy(item->Owner());
}
}  // namespace

void RestaurantController::OnCreated() { instance = this; }

void RestaurantController::OnDestroyed() {
    // Clears the pointer only if it still names this object; a controller created later keeps its
    // claim.
    if (instance == this) instance = nullptr;
}

bool RestaurantController::DeliverItemToCustomer(engine::SceneObject* serveItem,
                                                 InsideGameRewardOnCompletingGoals insideGameRewardOnCompletingGoals) {
    auto* customers = UserController.Get();
    // False covers both a missing customer desk and an item nobody took, so the caller treats the
    // item as undelivered either way.
    if (customers == nullptr || serveItem == nullptr) return false;
    return customers->DeliverItemToCustomer(serveItem, insideGameRewardOnCompletingGoals);
}

void RestaurantController::KeepRestMainItemOnPlate(CookingItem* item) {
    // Discard is not used on this route: without a plate controller the item stays where it is.
    if (auto* plates = restuarantPlateController.Get()) plates->SendHeadItemToWordsPlate(item);
}

void RestaurantController::MoveAddOnToPlate(ItemsAddons* item) {
    if (auto* plates = restuarantPlateController.Get())
        plates->SendAddOnToWordsPlate(item);
    else
        Discard(item);
}

void RestaurantController::MoveItemToStove(CookingItem* item) {
    if (auto* stoves = gameStoveController.Get())
        stoves->MoveCookingItemOnStoves(item);
    else
        Discard(item);
}

void RestaurantController::KeepItemOnHolder(ReadyToServeItem* item) {
    if (auto* holders = PreparedServiceAdministrator.Get())
        holders->KeepItemOnHolder(item);
    else
        Discard(item);
}

void RestaurantController::StartRestaurant() {
    if (auto* plates = restuarantPlateController.Get()) plates->RefreshPlateCondition();
    if (auto* stoves = gameStoveController.Get()) stoves->ChangeStovesCondition();
    if (auto* sources = restaurantProductController.Get()) sources->ChangeItemCondition();
    if (auto* holders = PreparedServiceAdministrator.Get()) holders->ChangeContainerCondition();
}

void RestaurantController::EnterItemToListOfReady(ClickServeItem* item) {
    // Entering the same item twice leaves one entry, so callers need not check first.
    if (item == nullptr || IsListedAsReady(item)) return;
    inventoryReadyforService.emplace_back(item);
}

void RestaurantController::OutFromTheListOfReady(ClickServeItem* item) {
    if (item == nullptr) return;
    // Removing an item that is not listed changes nothing.
    std::erase_if(inventoryReadyforService, [item](const engine::Ref<ClickServeItem>& ref) { return ref == item; });
}

void RestaurantController::ResettingAllRestStoveDuringSecondChance() {
    if (auto* stoves = gameStoveController.Get()) stoves->FreeOvenWithSecondOpportunity();
}

bool RestaurantController::IsListedAsReady(const ClickServeItem* item) const {
    return std::any_of(inventoryReadyforService.begin(), inventoryReadyforService.end(),
                       [item](const engine::Ref<ClickServeItem>& ref) { return ref.Get() == item; });
}
