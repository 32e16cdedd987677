/*
 * Runs the burger kitchen under test with a fake hub in place of the real customers. A test calls
 * Open first, which builds the scene and sets `customers`, then cooks by tapping the sources in
 * `kitchen`. TapMeat finds the copy that landed on a grill, CookAndMove waits for it and taps it
 * on, and BurgerOnPlate and HotDogOnPlate chain these steps after a bun. A tapped plate ends in
 * DeliverItemToCustomer, which checks the dish against `orders` and records what was taken in
 * `delivered`.
 */
#pragma once
// The burger shop's kitchen (kitchentest::KitchenWorld) with a stand-in for
// the customers that takes any dish listed in `orders`.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/ClickServeItem.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Plate.h"
#include "kitchen/KitchenWorld.h"
#include "kitchen/ReadyToServeItem.h"
#include "kitchen/restaurants/burger/Restaurant2GameStoveController.h"
#include "kitchen/restaurants/burger/Restaurant2ProductController.h"
#include "kitchen/restaurants/burger/Restaurant2RedyMadeServeHolderController.h"
#include "kitchen/restaurants/burger/Restaurant2ServingItemsController.h"
#include "kitchen/restaurants/burger/Restaurant2_Alogan.h"
#include "kitchen/restaurants/burger/Restaurant2_AloganoMachine.h"
#include "kitchen/restaurants/burger/Restaurant2_BurgerBun.h"
#include "kitchen/restaurants/burger/Restaurant2_BurgerPatty.h"
#include "kitchen/restaurants/burger/Restaurant2_BurgerPattyStove.h"
#include "kitchen/restaurants/burger/Restaurant2_BurgerPlate.h"
#include "kitchen/restaurants/burger/Restaurant2_Cheese.h"
#include "kitchen/restaurants/burger/Restaurant2_FriesHolder.h"
#include "kitchen/restaurants/burger/Restaurant2_GreenLeave.h"
#include "kitchen/restaurants/burger/Restaurant2_HotDog.h"
#include "kitchen/restaurants/burger/Restaurant2_HotDogPlate.h"
#include "kitchen/restaurants/burger/Restaurant2_HotDogStove.h"
#include "kitchen/restaurants/burger/Restaurant2_JuiceGlassHolder.h"
#include "kitchen/restaurants/burger/Restaurant2_JuiceMaker.h"
#include "kitchen/restaurants/burger/Restaurant2_KetchUp.h"
#include "kitchen/restaurants/burger/Restaurant2_Manager.h"
#include "kitchen/restaurants/burger/Restaurant2_PlateController.h"
#include "kitchen/restaurants/burger/Restaurant2_Sausage.h"
#include "kitchen/restaurants/burger/Restaurante2_DrinkGlass.h"
#include "model/ServeItemCatalog.h"
#include "scenes/BurgerKitchen.h"

namespace burgertest {

// Tests compare the returned pointers directly, so a dish is identified by its catalogue entry and
// not by its name.
inline const ServeItem* Dish(const char* name) { return ServeItemCatalog::Instance().Find(2, name); }

// Only the delivery is replaced; the rest of Restaurant2_Manager, such as the ready list behind
// Listed, runs as it is. With `orders` left empty there is no dish for a customer to take.
class FakeBurgerCustomers : public Restaurant2_Manager {
    ENGINE_COMPONENT(FakeBurgerCustomers)
public:
    std::vector<const ServeItem*> orders;
    std::vector<kitchentest::Delivery> delivered;

    bool DeliverItemToCustomer(engine::SceneObject* serveItem, InsideGameRewardOnCompletingGoals counter) override {
        return kitchentest::TakeOrderedDish(orders, delivered, serveItem, counter);
    }
};

class BurgerTest : public kitchentest::KitchenWorld<BurgerKitchen> {
protected:
    // The burger shop's default economy.
    static constexpr float kArrival = 0.3f;
    static constexpr float kCook = 7.0f;
    // Counted from the moment the meat is cooked, not from the tap: a patty left alone burns about
    // 0.3 + 7 + 10 = 17.3 seconds after it was tapped.
    static constexpr float kBurn = 10.0f;

    BurgerTest() : KitchenWorld(&BuildBurgerKitchen) {}

    // Level 13 has the whole menu on the counter.
    void Open(int levelNumber = 13) {
        customers = OpenWith<FakeBurgerCustomers>(levelNumber);
        ASSERT_NE(customers, nullptr);
    }

    // Taps a meat source; the copy that went to a grill (null when none took it).
    template <class Grill>
    CookingItem* TapMeat(const engine::Component* source, const std::vector<Grill*>& grills) {
        // The tap does not tell which grill took the meat, so the grills are listed before and
        // after and the new pointer is the answer. With A already cooking, {A} becomes {A, B} and
        // B is returned; if the list stays {A}, no grill had room and the result is null.
        std::vector<CookingItem*> before = OnGrills(grills);
        Tap(source);
        for (CookingItem* now : OnGrills(grills))
            if (std::find(before.begin(), before.end(), now) == before.end()) return now;
        return nullptr;
    }
    template <class Grill>
    static std::vector<CookingItem*> OnGrills(const std::vector<Grill*>& grills) {
        // A grill counts only if its item reference resolves, the grill is not marked empty and
        // the item is not destroyed, so the list can be shorter than `grills`.
        std::vector<CookingItem*> found;
        for (auto* grill : grills)
            if (auto* item = grill->cookingItem.Get(); item && !grill->isOvenIsEmpty && !item->IsDestroyed())
                found.push_back(item);
        return found;
    }
    // Cooks `item` (tapped onto a grill) and taps it onto a plate.
    void CookAndMove(CookingItem* item) {
        // TapMeat may hand over null, and this check returns before the item is used. The wait is
        // capped at 0.3 + 7 + 1 = 8.3 seconds.
        ASSERT_NE(item, nullptr);
        SecondsUntil([item] { return item->isCooked; }, kArrival + kCook + 1.0f);
        ASSERT_TRUE(item->isCooked);
        Tap(item);
    }
    // A bun and a cooked patty on the first burger plate.
    Restaurant2_BurgerPlate* BurgerOnPlate() {
        // The bun must come first, since a patty is accepted only by a plate that has one. The
        // first plate has to be free: otherwise the bun goes to a later plate while this still
        // returns the first.
        Tap(kitchen.burgerBun);
        CookAndMove(TapMeat(kitchen.patty, kitchen.pattyGrills));
        return kitchen.burgerPlates[0];
    }
    Restaurant2_HotDogPlate* HotDogOnPlate() {
        Tap(kitchen.hotDogBun);
        CookAndMove(TapMeat(kitchen.sausage, kitchen.sausageGrills));
        return kitchen.hotDogPlates[0];
    }
    // The decorative bun top on a plate: its placed part with an empty title.
    static engine::SceneObject* BunTop(const Plate& plate) {
        // Destroyed children can still be in the list and are skipped. The result is null when the
        // plate has no bun top, and the plate keeps ownership of what is returned.
        for (const auto& child : plate.parentOfItem->Children()) {
            auto* part = child->GetComponent<ItemsAddons>();
            if (part && part->itemTitle.empty() && !child->IsDestroyed()) return child.get();
        }
        return nullptr;
    }
    bool Listed(const ClickServeItem* item) const { return customers->IsListedAsReady(item); }

    FakeBurgerCustomers* customers = nullptr;
};

}  // namespace burgertest
