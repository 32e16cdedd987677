#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "model/InsideGameRewardOnCompletingGoals.h"

namespace engine {
class SceneObject;
}
class CustomerDesk;
class GameStoveController;
class RedyMadeServeItemControler;
class PlateController;
class ProductController;
class ServingItemsController;
class ClickServeItem;
class CookingItem;
class ItemsAddons;
class ReadyToServeItem;

// The hub of one restaurant's kitchen: every item reaches its stove, plate,
// holder or customer through the single `instance`, and the finished items
// waiting on the counter are listed in inventoryReadyforService.
//
// OnCreated (the creation step) claims `instance`; OnDestroyed gives it up.
// StartRestaurant is called once by the level controller when the level
// scene first runs.
class RestaurantController : public engine::Component {
    ENGINE_COMPONENT(RestaurantController)
public:
    // The customers of the level (the level's UserController).
    engine::Ref<CustomerDesk> UserController;
    engine::Ref<::GameStoveController> gameStoveController;
    engine::Ref<::RedyMadeServeItemControler> PreparedServiceAdministrator;
    engine::Ref<::PlateController> restuarantPlateController;
    engine::Ref<::ProductController> restaurantProductController;
    engine::Ref<::ServingItemsController> ItemDeliveryManager;
    static inline RestaurantController* instance = nullptr;
    // Finished items on the counter: plates matching a recipe, cups and
    // portions on holders. An entry is never listed twice.
    std::vector<engine::Ref<ClickServeItem>> inventoryReadyforService;

    void OnCreated() override;
    void OnDestroyed() override;

    // Offers `serveItem` (an object with a ClickServeItem) to the seated
    // customers; true when one took it. Raises the achievement counter on success.
    virtual bool DeliverItemToCustomer(engine::SceneObject* serveItem,
                                       InsideGameRewardOnCompletingGoals insideGameRewardOnCompletingGoals);
    virtual void KeepRestMainItemOnPlate(CookingItem* item);
    virtual void MoveAddOnToPlate(ItemsAddons* item);
    virtual void MoveItemToStove(CookingItem* item);
    virtual void KeepItemOnHolder(ReadyToServeItem* item);

    // Plates, then stoves, then sources, then holders.
    void StartRestaurant();
    void EnterItemToListOfReady(ClickServeItem* item);
    void OutFromTheListOfReady(ClickServeItem* item);
    void ResettingAllRestStoveDuringSecondChance();
    bool IsListedAsReady(const ClickServeItem* item) const;
};
