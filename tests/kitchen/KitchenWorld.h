#pragma once
// A restaurant's kitchen on an empty canvas over a fresh progress store, and
// what every kitchen test drives it with: taps through the engine's input
// path, frames and game time. `Kitchen` is what the restaurant's kitchen
// builder returns (BreakfastKitchen, BurgerKitchen).
#include "support/TempFolder.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformServices.h"
#include "events/GameEventController.h"
#include "kitchen/ClickServeItem.h"
#include "kitchen/Plate.h"
#include "persistence/GameProgressSavor.h"
#include "world/GameTestWorld.h"

class UserController;

namespace kitchentest {

// What a stand-in for the customers took.
struct Delivery {
    const ServeItem* dish = nullptr;
    int cost = 0;
    InsideGameRewardOnCompletingGoals counter = InsideGameRewardOnCompletingGoals::nullAch;
};

// Takes the dish of `serveItem` when it is still in `orders`, as the customer
// flow would: a cup or portion is carried away and told it was served; a plate
// is left to empty itself.
inline bool TakeOrderedDish(std::vector<const ServeItem*>& orders, std::vector<Delivery>& delivered,
                            engine::SceneObject* serveItem, InsideGameRewardOnCompletingGoals counter) {
    auto* dish = serveItem ? serveItem->GetComponent<ClickServeItem>() : nullptr;
    if (dish == nullptr) return false;
    auto wanted = std::find(orders.begin(), orders.end(), dish->serveIdentifier);
    if (dish->serveIdentifier == nullptr || wanted == orders.end()) return false;
    orders.erase(wanted);
    delivered.push_back({dish->serveIdentifier, dish->itemCost, counter});
    if (serveItem->GetComponent<Plate>() == nullptr) {
        dish->ItemServeActions();
        engine::Engine::Current().Destroy(serveItem);
    }
    return true;
}

template <class Kitchen>
class KitchenWorld : public testsupport::GameTestWorld {
protected:
    using Builder = Kitchen (*)(engine::SceneObject&, UserController*);
    static constexpr const char* kScene = "KitchenTest";
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit KitchenWorld(Builder build) : build_(build) {}

    void SetUp() override {
        engine::ResetPlatformServices();
        engine::Log::SetEcho(false);
        engine::DevicePreferences::ResetForTests(folder.Path());
        ResetState();
        store = GameProgressSavor::CreateForTests(folder.Path());
        ASSERT_NE(store, nullptr);
        world = std::make_unique<engine::Engine>();
        world->RegisterScene(kScene, [this](engine::Scene& scene) {
            engine::HookBatch batch;
            engine::SceneObject* canvas = engine::Engine::Current().CreateObject("Canvas", &scene.Root());
            canvas->size = {1920.0f, 1080.0f};
            kitchen = build_(*canvas, nullptr);
        });
    }

    void TearDown() override {
        world.reset();
        GameProgressSavor::DestroyForTests();
        engine::DevicePreferences::ResetForTests("");
        ResetState();
        engine::ResetPlatformServices();
    }

    static void ResetState() {
        GameEventController::ClearAllSubscriptions();
        GameConstentController::ResetForTests();
        GameBoosterController::ResetActiveBooster();
        GameBoosterController::aya_Da_Booster_dy_ReplyPopUp_Na_Active_Showya_Di = false;
    }

    // Builds the scene at `levelNumber` and hands the hub over to `customers`,
    // a stand-in added beside it, which then starts the restaurant the way the
    // level controller does when the level first runs. Upgrades are set before.
    template <class Fake>
    Fake* OpenWith(int levelNumber) {
        GameConstentController::aciveLevelNumber = levelNumber;
        EXPECT_TRUE(world->LoadSceneNow(kScene));
        if (kitchen.restaurant == nullptr) {
            ADD_FAILURE() << "the kitchen has no restaurant controller";
            return nullptr;
        }
        // The stand-in customers take over the hub; the stations only ever talk to `instance`.
        auto* fake = kitchen.restaurant->Object().template AddComponent<Fake>();
        fake->UserController = nullptr;
        fake->gameStoveController = kitchen.stoves;
        fake->PreparedServiceAdministrator = kitchen.holders;
        fake->restuarantPlateController = kitchen.plates;
        fake->restaurantProductController = kitchen.products;
        fake->ItemDeliveryManager = kitchen.servingItems;
        EXPECT_EQ(RestaurantController::instance, fake);
        world->Destroy(kitchen.restaurant);
        fake->StartRestaurant();
        return fake;
    }

    static void SetUpgrade(const std::string& key, int level) { GameBusinessModel::Set_Int_PreferenceValue(key, level); }

    void Frame() { world->Step(kFrame); }
    void Seconds(float s) { world->RunFor(s); }
    // Steps frames until `done` holds or `limit` seconds pass; the game time it took.
    float SecondsUntil(const std::function<bool()>& done, float limit) {
        const double start = world->GetTime().time;
        while (!done() && world->GetTime().time - start < limit) Frame();
        return static_cast<float>(world->GetTime().time - start);
    }

    void Tap(const engine::Component* item) {
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(world->TapObject(item->Owner())) << item->Object().Path() << " is not shown";
    }

    // Live objects named `name` anywhere under the kitchen.
    int CountNamed(const std::string& name) const {
        int count = 0;
        kitchen.root->Walk([&](engine::SceneObject& o) {
            if (o.name == name && !o.IsDestroyed()) ++count;
        });
        return count;
    }

    TempFolder folder;
    GameProgressSavor* store = nullptr;
    std::unique_ptr<engine::Engine> world;
    Kitchen kitchen;

private:
    Builder build_;
};

}  // namespace kitchentest
