#pragma once
// A level scene with only the customer counter (seats, pool, combo clock) and
// its UserController, over a fresh progress store. What the customers report
// to the level controller goes to a recorder instead, so each call can be
// counted; no kitchen: dishes are bare objects carrying a ClickServeItem.
#include "support/TempFolder.h"
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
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
#include "engine/ui/Image.h"
#include "events/GameEvent.h"
#include "events/GameEventController.h"
#include "kitchen/ClickServeItem.h"
#include "level/User.h"
#include "level/UserController.h"
#include "level/UserLevelReport.h"
#include "level/UserTutorialLink.h"
#include "model/ServeItemCatalog.h"
#include "model/SubLevels.h"
#include "persistence/GameProgressSavor.h"
#include "scenes/CustomerCounter.h"
#include "world/GameTestWorld.h"

namespace usertest {

// Every report the customers send to the level controller.
struct ReportRecorder : UserLevelReport {
    struct Progress {
        int coin, dishes, likes;
    };
    std::vector<Progress> progress;
    std::vector<int> customerCoins;
    int customersCounted = 0;
    int orderButtonHidden = 0;

    void RefreshTargetValue(int coin, int dishes, int likes) override { progress.push_back({coin, dishes, likes}); }
    void MinimizeCustomerCount() override { ++customersCounted; }
    void AddCustomerCoins(int coins, bool) override { customerCoins.push_back(coins); }
    void HideOrderButton() override { ++orderButtonHidden; }
    void ShowCandyParticles(bool) override {}

    int Total(int Progress::*kind) const {
        int sum = 0;
        for (const auto& p : progress) sum += p.*kind;
        return sum;
    }
};

// Counts the raises of one game event.
struct EventCounter : GameEventOwner {
    int raised = 0;
    void Heard() { ++raised; }
};

inline const ServeItem* Dish(const char* name) { return ServeItemCatalog::Instance().Find(1, name); }

inline CustomersData Order(std::vector<const ServeItem*> dishes) { return CustomersData{std::move(dishes)}; }

// A level whose orders are `orders`; timed when `seconds` > 0, else a
// customer-count level. The main target is coins unless told otherwise.
inline SubLevels LevelWith(std::vector<CustomersData> orders, float seconds = 120.0f) {
    SubLevels level;
    level.levelTime = seconds;
    level.coins = 100;
    level.levelNo = 20;
    level.subLevelNo = 1;
    level.tableNo = 1;
    level.customerDataList = std::move(orders);
    return level;
}

class UserTest : public testsupport::GameTestWorld {
protected:
    static constexpr const char* kScene = "CustomerCounterTest";
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::ResetPlatformServices();
        engine::Log::SetEcho(false);
        engine::DevicePreferences::ResetForTests(folder.Path());
        ResetState();
        store = GameProgressSavor::CreateForTests(folder.Path());
        ASSERT_NE(store, nullptr);
        UserLevelReport::Install(&report);
        world = std::make_unique<engine::Engine>();
    }

    void TearDown() override {
        world.reset();
        UserLevelReport::Install(nullptr);
        GameProgressSavor::DestroyForTests();
        engine::DevicePreferences::ResetForTests("");
        ResetState();
        engine::ResetPlatformServices();
    }

    static void ResetState() {
        GameEventController::ClearAllSubscriptions();
        GameConstentController::ResetForTests();
        GameBoosterController::ResetActiveBooster();
    }

    // Plays `chosen` with the customer counter built from `setup`.
    void Start(const SubLevels& chosen, CustomerCounterSetup setup = {}) {
        level = chosen;
        GameConstentController::CurrentLevel = &level;
        counterSetup = setup;
        world->RegisterScene(kScene, [this](engine::Scene& scene) {
            engine::HookBatch batch;
            engine::SceneObject* canvas = engine::Engine::Current().CreateObject("Canvas", &scene.Root());
            canvas->size = {1920.0f, 1080.0f};
            hudIcon = engine::Engine::Current().CreateObject("HudTarget", canvas);
            hudIcon->localPosition = {0.0f, 470.0f};
            hudIcon->AddComponent<engine::Image>()->sprite = "hud/icon_coins";
            CustomerCounterSetup wired = counterSetup;
            if (!wired.hudTargetIcon) wired.hudTargetIcon = hudIcon->GetComponent<engine::Image>();
            BuildCustomerCounter(*canvas, wired);
        });
        ASSERT_TRUE(world->LoadSceneNow(kScene));
        controller = UserController::instance;
        ASSERT_NE(controller, nullptr);
    }

    void Seconds(float s) { world->RunFor(s); }
    double Now() const { return world->GetTime().time; }

    // Steps frames until `done` holds; false after `limit` seconds of play.
    bool RunUntil(const std::function<bool()>& done, float limit = 60.0f) {
        const double end = Now() + limit;
        while (!done()) {
            if (Now() > end) return false;
            world->Step(kFrame);
        }
        return true;
    }

    User* Seated(size_t arrival) const {
        return arrival < controller->presentUser.size() ? controller->presentUser[arrival].Get() : nullptr;
    }

    // Waits until the customer who arrived `arrival`-th has its order box open.
    User* WaitForOpenBox(size_t arrival, float limit = 30.0f) {
        User* found = nullptr;
        RunUntil(
            [&] {
                found = Seated(arrival);
                return found && found->isUserOrderBoXIsOpen;
            },
            limit);
        return found && found->isUserOrderBoXIsOpen ? found : nullptr;
    }

    // A finished dish on the counter, as the kitchen would hand it over.
    engine::SceneObject* ServedDish(const ServeItem* identity, int cost = 10) {
        engine::SceneObject* object = world->CreateObject("Dish", world->Find("Canvas"));
        auto* item = object->AddComponent<ClickServeItem>();
        item->serveIdentifier = identity;
        item->itemCost = cost;
        return object;
    }

    bool Deliver(const ServeItem* identity, int cost = 10) {
        return controller->DeliverItemToCustomer(ServedDish(identity, cost), InsideGameRewardOnCompletingGoals::nullAch);
    }

    TempFolder folder;
    GameProgressSavor* store = nullptr;
    std::unique_ptr<engine::Engine> world;
    SubLevels level;
    CustomerCounterSetup counterSetup;
    ReportRecorder report;
    UserController* controller = nullptr;
    engine::SceneObject* hudIcon = nullptr;

    const ServeItem* crepe = Dish("crape");
    const ServeItem* chocolate = Dish("crapeChocolate");
    const ServeItem* cream = Dish("crapeWhiteCream");
    const ServeItem* drink = Dish("drink");
};

}  // namespace usertest
