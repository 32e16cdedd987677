#pragma once
// The breakfast house's kitchen on an empty canvas, over a fresh progress
// store, with a stand-in for the customers: it takes any dish listed in
// `orders` (one order per entry) and records what it took. Everything is
// driven by taps through the engine's input path and by stepping game time.
#include "support/TempFolder.h"
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "economy/ItemModification.h"
#include "economy/KitchenUpgradeCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Image.h"
#include "events/GameEventController.h"
#include "kitchen/ClickServeItem.h"
#include "kitchen/ItemTreshController.h"
#include "kitchen/Plate.h"
#include "kitchen/RestaurantTutorials.h"
#include "kitchen/restaurants/breakfast/Restauarant1ServingItemsController.h"
#include "kitchen/restaurants/breakfast/Restauarant1_WhiteCream.h"
#include "kitchen/restaurants/breakfast/Restaurant1Controller.h"
#include "kitchen/restaurants/breakfast/Restaurant1CrapePlate.h"
#include "kitchen/restaurants/breakfast/Restaurant1GameStoveController.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Chocolate.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Crape.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Drink.h"
#include "kitchen/restaurants/breakfast/Restaurant1_DrinkMaker.h"
#include "kitchen/restaurants/breakfast/Restaurant1_ItemController.h"
#include "kitchen/restaurants/breakfast/Restaurant1_PlateController.h"
#include "kitchen/restaurants/breakfast/Restuarant1RedyMadeServeHolderController.h"
#include "kitchen/restaurants/breakfast/Restuarant1_Blueberries.h"
#include "kitchen/restaurants/breakfast/Restuarant1_CrapeStove.h"
#include "kitchen/restaurants/breakfast/Restuarant1_DrinkeHolder.h"
#include "kitchen/restaurants/breakfast/Restuarant1_Strawberry.h"
#include "model/ServeItemCatalog.h"
#include "persistence/GameProgressSavor.h"
#include "scenes/BreakfastKitchen.h"
#include "kitchen/KitchenWorld.h"
#include "world/GameTestWorld.h"

namespace kitchentest {

inline const ServeItem* Dish(const char* name) { return ServeItemCatalog::Instance().Find(1, name); }

// Stands in for the seated customers: takes a dish that is still in
// `orders`, as the customer flow would (a cup is carried away and told it was
// served; a plate is left to empty itself).
class FakeCustomersRestaurant : public Restaurant1Controller {
    ENGINE_COMPONENT(FakeCustomersRestaurant)
public:
    using Delivery = kitchentest::Delivery;
    std::vector<const ServeItem*> orders;
    std::vector<Delivery> delivered;
    int offers = 0;

    bool DeliverItemToCustomer(engine::SceneObject* serveItem, InsideGameRewardOnCompletingGoals counter) override {
        ++offers;
        return TakeOrderedDish(orders, delivered, serveItem, counter);
    }
};

// Counts raises of an event.
struct EventCounter : GameEventOwner {
    int count = 0;
    void Count() { ++count; }
};

class KitchenTest : public KitchenWorld<BreakfastKitchen> {
protected:
    // Crepe timings of the breakfast economy.
    static constexpr float kArrival = 0.3f;
    static constexpr float kCook = 4.0f;
    static constexpr float kBurn = 15.0f;

    KitchenTest() : KitchenWorld(&BuildBreakfastKitchen) {}

    // Level 8 is the first with every topping on the counter.
    void Open(int levelNumber = 8) {
        customers = OpenWith<FakeCustomersRestaurant>(levelNumber);
        ASSERT_NE(customers, nullptr);
    }

    // Buys `steps` upgrades of one item (by its class name) the way the
    // upgrade screen does, with the coins handed over first; the item, refreshed.
    static std::unique_ptr<ItemModification> BuyUpgrade(const std::string& itemName, int steps) {
        std::unique_ptr<ItemModification> item = KitchenUpgradeCatalog::Make(itemName);
        EXPECT_NE(item, nullptr) << itemName;
        if (item == nullptr) return item;
        item->RefreshItemCondition();
        for (int i = 0; i < steps; ++i) {
            GameBusinessModel::SoftCurrencyCoins(item->itemEnrichCost);
            item->RefineProduct();
        }
        return item;
    }

    // Taps the crepe source; the crepe that went to a toaster (null when none took it).
    CookingItem* TapCrape() {
        std::vector<CookingItem*> before = CrapesOnToasters();
        Tap(kitchen.crapeSource);
        for (CookingItem* now : CrapesOnToasters())
            if (std::find(before.begin(), before.end(), now) == before.end()) return now;
        return nullptr;
    }
    std::vector<CookingItem*> CrapesOnToasters() const {
        std::vector<CookingItem*> found;
        for (auto* toaster : kitchen.toasters)
            if (auto* item = toaster->cookingItem.Get(); item && !toaster->isOvenIsEmpty && !item->IsDestroyed())
                found.push_back(item);
        return found;
    }
    // A crepe tapped, cooked and taken to a plate; the plate it went to.
    Restaurant1CrapePlate* CrapeOnPlate() {
        CookingItem* crape = TapCrape();
        EXPECT_NE(crape, nullptr);
        if (crape == nullptr) return nullptr;
        SecondsUntil([crape] { return crape->isCooked; }, kArrival + kCook + 1.0f);
        EXPECT_TRUE(crape->isCooked);
        Tap(crape);
        for (auto* plate : kitchen.crapePlates)
            if (crape->Owner()->IsDescendantOf(plate->Owner())) return plate;
        ADD_FAILURE() << "the cooked crepe reached no plate";
        return nullptr;
    }

    bool Listed(const ClickServeItem* item) const { return customers->IsListedAsReady(item); }

    FakeCustomersRestaurant* customers = nullptr;
};

}  // namespace kitchentest
