/*
 * Loads the seafood kitchen through KitchenWorld and gives tests helpers that cook, plate and
 * serve by taps. A test calls Open first, because that sets `customers`. TapHead starts a head
 * item and finds its copy on a stove, CookAndMove waits until it is cooked and taps it towards a
 * plate, and FishOnPlate and LobsterOnPlate chain the two. To serve, a test fills `orders`, taps
 * the finished dish and reads the result from `delivered`.
 */
#pragma once
// The seafood restaurant's kitchen (kitchentest::KitchenWorld) with a stand-in
// for the customers that takes any dish listed in `orders`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/CookingItem.h"
#include "kitchen/KitchenWorld.h"
#include "kitchen/Plate.h"
#include "kitchen/ReadyToServeItem.h"
#include "kitchen/restaurants/seafood/Restaurant4FishPlate.h"
#include "kitchen/restaurants/seafood/Restaurant4GameStoveController.h"
#include "kitchen/restaurants/seafood/Restaurant4LoobsterPlate.h"
#include "kitchen/restaurants/seafood/Restaurant4ProductController.h"
#include "kitchen/restaurants/seafood/Restaurant4RedyMadeServeHolderController.h"
#include "kitchen/restaurants/seafood/Restaurant4ServingItemsController.h"
#include "kitchen/restaurants/seafood/Restaurant4_Asparagus.h"
#include "kitchen/restaurants/seafood/Restaurant4_Controller.h"
#include "kitchen/restaurants/seafood/Restaurant4_Fish.h"
#include "kitchen/restaurants/seafood/Restaurant4_FishStove.h"
#include "kitchen/restaurants/seafood/Restaurant4_FruitMix_Bowl.h"
#include "kitchen/restaurants/seafood/Restaurant4_FruitMix_Holder.h"
#include "kitchen/restaurants/seafood/Restaurant4_FruitMix_Maker.h"
#include "kitchen/restaurants/seafood/Restaurant4_Lemon.h"
#include "kitchen/restaurants/seafood/Restaurant4_Loobster.h"
#include "kitchen/restaurants/seafood/Restaurant4_LoobsterStove.h"
#include "kitchen/restaurants/seafood/Restaurant4_Minies.h"
#include "kitchen/restaurants/seafood/Restaurant4_PlateController.h"
#include "kitchen/restaurants/seafood/Restaurant4_Vinager.h"
#include "kitchen/restaurants/seafood/Restaurant4_WineGlass.h"
#include "kitchen/restaurants/seafood/Restaurant4_WineMaker.h"
#include "kitchen/restaurants/seafood/Restuarant4_WineGlassHolder.h"
#include "model/ServeItemCatalog.h"
#include "scenes/SeaFoodKitchen.h"

namespace seafoodtest {

// The tests compare the returned pointer with a plate's serveIdentifier, so the name must be
// spelled as in the catalog, for example "fishMines".
inline const ServeItem* Dish(const char* name) { return ServeItemCatalog::Instance().Find(4, name); }

class FakeSeafoodCustomers : public Restaurant4_Controller {
    ENGINE_COMPONENT(FakeSeafoodCustomers)
public:
    std::vector<const ServeItem*> orders;
    std::vector<kitchentest::Delivery> delivered;

    // `orders` starts empty, so a test lists the dish there before the tap that serves it.
    bool DeliverItemToCustomer(engine::SceneObject* serveItem, InsideGameRewardOnCompletingGoals counter) override {
        return kitchentest::TakeOrderedDish(orders, delivered, serveItem, counter);
    }
};

class SeafoodTest : public kitchentest::KitchenWorld<SeaFoodKitchen> {
protected:
    // The seafood restaurant's default economy.
    static constexpr float kArrival = 0.3f;
    // In seconds: a tapped item should be cooked after kArrival + kCook = 7.3 and burnt kBurn = 10
    // after that.
    static constexpr float kCook = 7.0f;
    static constexpr float kBurn = 10.0f;
    static constexpr float kMix = 7.0f;

    SeafoodTest() : KitchenWorld(&BuildSeaFoodKitchen) {}

    // Level 7 has the whole menu on the counter.
    void Open(int levelNumber = 7) {
        customers = OpenWith<FakeSeafoodCustomers>(levelNumber);
        ASSERT_NE(customers, nullptr);
    }

    // Taps a head-item source; the copy that went to a stove (null when none took it).
    template <class Cooker>
    CookingItem* TapHead(const engine::Component* source, const std::vector<Cooker*>& cookers) {
        // The stoves are noted before the tap, so the new copy is the item that was not there
        // before. With one fish already on a grill, a second tap returns the second fish.
        std::vector<CookingItem*> before = Cooking(cookers);
        Tap(source);
        for (CookingItem* now : Cooking(cookers))
            if (std::find(before.begin(), before.end(), now) == before.end()) return now;
        return nullptr;
    }
    // A set cookingItem is not enough: the stove must not be marked empty and the item must not be
    // destroyed, so a leftover reference is not taken for food.
    template <class Cooker>
    static std::vector<CookingItem*> Cooking(const std::vector<Cooker*>& cookers) {
        std::vector<CookingItem*> found;
        for (auto* cooker : cookers)
            if (auto* item = cooker->cookingItem.Get(); item && !cooker->isOvenIsEmpty && !item->IsDestroyed())
                found.push_back(item);
        return found;
    }
    // Cooks `item` (tapped onto a stove) and taps it onto a plate.
    void CookAndMove(CookingItem* item) {
        // TapHead returns null when no stove took the item; stopping here keeps the wait below
        // from reading it.
        ASSERT_NE(item, nullptr);
        SecondsUntil([item] { return item->isCooked; }, kArrival + kCook + 1.0f);
        ASSERT_TRUE(item->isCooked);
        Tap(item);
    }
    // Returns the first fish plate whichever plate took the fish, so use it while that plate is
    // still empty.
    Plate* FishOnPlate() {
        CookAndMove(TapHead(kitchen.fish, kitchen.fishGrills));
        return kitchen.fishPlates[0];
    }
    Plate* LobsterOnPlate() {
        CookAndMove(TapHead(kitchen.lobster, kitchen.lobsterPots));
        return kitchen.lobsterPlates[0];
    }
    int FullBowlSpots() const {
        int full = 0;
        for (auto* spot : kitchen.bowlSpots) full += spot->isHolderFree ? 0 : 1;
        return full;
    }
    bool Listed(const ClickServeItem* item) const { return customers->IsListedAsReady(item); }

    // Null until Open has run; Listed reads it without a check.
    FakeSeafoodCustomers* customers = nullptr;
};

}  // namespace seafoodtest
