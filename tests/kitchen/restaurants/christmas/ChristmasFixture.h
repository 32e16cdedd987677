/*
 * Runs the Christmas kitchen under test with a fake hub in place of the real customers. Open sets
 * the event level, builds the scene and fills `customers`; the helpers rely on that and then work
 * through taps and waiting. FishOnPlate and PourSoup take a dish from its source to the plates,
 * while HeadsOn and FullGlassSpots count the outcome. Deliveries go through DeliverItemToCustomer,
 * which matches them with `orders` and records them in `delivered`.
 */
#pragma once
// The Christmas table's kitchen (kitchentest::KitchenWorld) at a chosen event
// level, with a stand-in for the customers that takes any dish in `orders`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/GameBusinessModel.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "kitchen/CookingItem.h"
#include "kitchen/KitchenWorld.h"
#include "kitchen/Plate.h"
#include "kitchen/restaurants/christmas/EvenTableGameStoveController.h"
#include "kitchen/restaurants/christmas/EvenTableServingItemsController.h"
#include "kitchen/restaurants/christmas/EvenTable_JuiceHolder.h"
#include "kitchen/restaurants/christmas/EventTableItemsAddons.h"
#include "kitchen/restaurants/christmas/EventTablePlateController.h"
#include "kitchen/restaurants/christmas/EventTableProductController.h"
#include "kitchen/restaurants/christmas/EventTableRedyMadeServeHolderController.h"
#include "kitchen/restaurants/christmas/EventTable_Cake.h"
#include "kitchen/restaurants/christmas/EventTable_CakePlate.h"
#include "kitchen/restaurants/christmas/EventTable_Fish.h"
#include "kitchen/restaurants/christmas/EventTable_FishPlate.h"
#include "kitchen/restaurants/christmas/EventTable_FishStove.h"
#include "kitchen/restaurants/christmas/EventTable_Juice.h"
#include "kitchen/restaurants/christmas/EventTable_JuiceMaker.h"
#include "kitchen/restaurants/christmas/EventTable_Manager.h"
#include "kitchen/restaurants/christmas/EventTable_Soup.h"
#include "kitchen/restaurants/christmas/EventTable_SoupPlate.h"
#include "kitchen/restaurants/christmas/EventTable_SoupStove.h"
#include "model/ServeItemCatalog.h"
#include "scenes/ChristmasKitchen.h"

namespace christmastest {

// The event table has its own number in the catalogue, so the lookup uses EventTableNo and not an
// ordinary restaurant number.
inline const ServeItem* Dish(const char* name) {
    return ServeItemCatalog::Instance().Find(ServeItemCatalog::EventTableNo, name);
}

class FakeChristmasCustomers : public EventTable_Manager {
    ENGINE_COMPONENT(FakeChristmasCustomers)
public:
    std::vector<const ServeItem*> orders;
    std::vector<kitchentest::Delivery> delivered;

    bool DeliverItemToCustomer(engine::SceneObject* serveItem, InsideGameRewardOnCompletingGoals counter) override {
        return kitchentest::TakeOrderedDish(orders, delivered, serveItem, counter);
    }
};

class ChristmasTest : public kitchentest::KitchenWorld<ChristmasKitchen> {
protected:
    static constexpr float kArrival = 0.3f;

    ChristmasTest() : KitchenWorld(&BuildChristmasKitchen) {}

    // Event level 21 is past both steps and has the whole menu on the counter.
    void Open(int eventLevel = 21) {
        // The event level decides what is on the counter and is set before the scene is opened.
        // The level passed to OpenWith stays 1 whatever the event level is.
        GameBusinessModel::EventLevelNo(eventLevel);
        customers = OpenWith<FakeChristmasCustomers>(1);
        ASSERT_NE(customers, nullptr);
    }

    // The topping source with that scene name.
    EventTableItemsAddons* Topping(const std::string& name) const {
        // The name must match exactly. An unknown name marks the test as failed but does not stop
        // it, and the caller then receives null.
        for (EventTableItemsAddons* t : kitchen.toppings)
            if (t->Object().name == name) return t;
        ADD_FAILURE() << "no topping " << name;
        return nullptr;
    }
    // A grilled fish on the first free fish plate.
    void FishOnPlate() {
        Tap(kitchen.fish);
        // The tap does not return the new fish, so it is recognised as the one on a stove that is
        // not yet cooked. If several were uncooked, the last in stove order would be taken, so
        // call this with no other raw fish on the stoves.
        CookingItem* item = nullptr;
        for (auto* stove : kitchen.fishStoves)
            if (!stove->isOvenIsEmpty && stove->cookingItem && !stove->cookingItem->isCooked) item = stove->cookingItem.Get();
        ASSERT_NE(item, nullptr);
        SecondsUntil([item] { return item->isCooked; }, kArrival + 10.0f);
        ASSERT_TRUE(item->isCooked);
        Tap(item);
    }
    // Soup in the pot, poured when done.
    void PourSoup() {
        Tap(kitchen.soup);
        // The pot must be empty before the call, and this check shows that it took the soup. No
        // second tap follows: the pot pours by itself when done, and its becoming empty again is
        // the sign to wait for, for at most 10.3 seconds.
        ASSERT_FALSE(kitchen.soupPot->isOvenIsEmpty);
        SecondsUntil([this] { return kitchen.soupPot->isOvenIsEmpty; }, kArrival + 10.0f);
        ASSERT_TRUE(kitchen.soupPot->isOvenIsEmpty);
        Frame();
    }
    int HeadsOn(const std::vector<EventTable_SoupPlate*>& plates) const {
        // Counts the plates that hold their head item, so a test can tell how many plates one pot
        // of soup filled.
        int n = 0;
        for (auto* p : plates) n += p->isHeadItemIsKeepInPlate ? 1 : 0;
        return n;
    }
    int FullGlassSpots() const {
        int full = 0;
        for (auto* spot : kitchen.juiceSpots) full += spot->isHolderFree ? 0 : 1;
        return full;
    }

    FakeChristmasCustomers* customers = nullptr;
};

}  // namespace christmastest
