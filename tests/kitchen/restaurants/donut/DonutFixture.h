#pragma once
// The donut shop's kitchen (kitchentest::KitchenWorld) with a stand-in for
// the customers that takes any dish listed in `orders`.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/CookingItem.h"
#include "kitchen/KitchenWorld.h"
#include "kitchen/Plate.h"
#include "kitchen/ReadyToServeItem.h"
#include "kitchen/restaurants/donut/Restaurant3DonutPlate.h"
#include "kitchen/restaurants/donut/Restaurant3GameStoveController.h"
#include "kitchen/restaurants/donut/Restaurant3PlateController.h"
#include "kitchen/restaurants/donut/Restaurant3ProductController.h"
#include "kitchen/restaurants/donut/Restaurant3RedyMadeServeItemControler.h"
#include "kitchen/restaurants/donut/Restaurant3PestriesPlate.h"
#include "kitchen/restaurants/donut/Restaurant3ServingItemsController.h"
#include "kitchen/restaurants/donut/Restaurant3_Chocolate.h"
#include "kitchen/restaurants/donut/Restaurant3_CoConut.h"
#include "kitchen/restaurants/donut/Restaurant3_Donut.h"
#include "kitchen/restaurants/donut/Restaurant3_DountStove.h"
#include "kitchen/restaurants/donut/Restaurant3_DrinkGlassHolder.h"
#include "kitchen/restaurants/donut/Restaurant3_Manager.h"
#include "kitchen/restaurants/donut/Restaurant3_Pestries.h"
#include "kitchen/restaurants/donut/Restaurant3_PestriesStove.h"
#include "kitchen/restaurants/donut/Restaurant3_Sprinkles.h"
#include "kitchen/restaurants/donut/Restaurant3_StraberryCream.h"
#include "kitchen/restaurants/donut/Restaurant3_Waffer.h"
#include "kitchen/restaurants/donut/Restaurant3_WaffersHolder.h"
#include "kitchen/restaurants/donut/Restaurant3_WaffersMaker.h"
#include "kitchen/restaurants/donut/Restuarant3_DrinkGlass.h"
#include "kitchen/restaurants/donut/Restuarant3_DrinkMaker.h"
#include "kitchen/restaurants/donut/Restuarant3_Jelly.h"
#include "kitchen/restaurants/donut/Restuarant3_WhiteCream.h"
#include "model/ServeItemCatalog.h"
#include "scenes/DonutKitchen.h"

namespace donuttest {

// Fixes the catalogue key at 3, so tests name a dish only by its string and compare the resulting
// pointers.
inline const ServeItem* Dish(const char* name) { return ServeItemCatalog::Instance().Find(3, name); }

class FakeDonutCustomers : public Restaurant3_Manager {
    ENGINE_COMPONENT(FakeDonutCustomers)
public:
    std::vector<const ServeItem*> orders;
    std::vector<kitchentest::Delivery> delivered;

    // Only delivery is replaced; the rest of the manager, including its list of ready items, keeps
    // its own behaviour. The result goes back to the caller unchanged.
    bool DeliverItemToCustomer(engine::SceneObject* serveItem, InsideGameRewardOnCompletingGoals counter) override {
        return kitchentest::TakeOrderedDish(orders, delivered, serveItem, counter);
    }
};

class DonutTest : public kitchentest::KitchenWorld<DonutKitchen> {
protected:
    // The donut shop's default economy.
    static constexpr float kArrival = 0.3f;
    // Runs from the dough's arrival, so an item is cooked 0.3 + 5.0 = 5.3 seconds after the tap.
    static constexpr float kCook = 5.0f;
    // Runs from the moment the item is cooked, not from the tap.
    static constexpr float kBurn = 10.0f;

    DonutTest() : KitchenWorld(&BuildDonutKitchen) {}

    // Level 10 has the whole menu on the counter.
    void Open(int levelNumber = 10) {
        customers = OpenWith<FakeDonutCustomers>(levelNumber);
        ASSERT_NE(customers, nullptr);
    }

    // Taps a dough source; the copy that went to a stove (null when none took it).
    template <class Stove>
    CookingItem* TapDough(const engine::Component* source, const std::vector<Stove*>& stoves) {
        // The snapshot must precede the tap, because the new copy is recognised only by its
        // absence from it.
        std::vector<CookingItem*> before = OnStoves(stoves);
        Tap(source);
        for (CookingItem* now : OnStoves(stoves))
            if (std::find(before.begin(), before.end(), now) == before.end()) return now;
        return nullptr;
    }
    template <class Stove>
    static std::vector<CookingItem*> OnStoves(const std::vector<Stove*>& stoves) {
        std::vector<CookingItem*> found;
        // A stove's reference alone does not count as an occupied stove: the stove must also say
        // it is in use and the item must not be destroyed.
        for (auto* stove : stoves)
            if (auto* item = stove->cookingItem.Get(); item && !stove->isOvenIsEmpty && !item->IsDestroyed())
                found.push_back(item);
        return found;
    }
    // Returns nothing because GoogleTest's fatal checks can only be used in void functions.
    void CookAndMove(CookingItem* item) {
        ASSERT_NE(item, nullptr);
        // Gives up after 0.3 + 5.0 + 1.0 = 6.3 seconds.
        SecondsUntil([item] { return item->isCooked; }, kArrival + kCook + 1.0f);
        ASSERT_TRUE(item->isCooked);
        Tap(item);
    }
    // Hands back the first plate wherever the donut went, so call it while the donut plates are
    // empty.
    Restaurant3DonutPlate* DonutOnPlate() {
        CookAndMove(TapDough(kitchen.donut, kitchen.fryers));
        return kitchen.donutPlates[0];
    }
    Restaurant3PestriesPlate* PastryOnPlate() {
        CookAndMove(TapDough(kitchen.pastry, kitchen.ovens));
        return kitchen.pastryPlates[0];
    }
    // Live parts on a plate.
    static size_t PartsOn(const Plate& plate) {
        // Destroyed children can still hang on the plate, so they are skipped.
        size_t n = 0;
        for (const auto& child : plate.parentOfItem->Children()) n += child->IsDestroyed() ? 0 : 1;
        return n;
    }
    bool Listed(const ClickServeItem* item) const { return customers->IsListedAsReady(item); }

    // Null until Open has run; the fixture does not delete it.
    FakeDonutCustomers* customers = nullptr;
};

}  // namespace donuttest
