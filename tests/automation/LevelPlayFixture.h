#pragma once
// A restaurant scene (the breakfast house unless a test names another) played headless over a fresh progress store, for
// the autoplay bot and the level checker: a test starts a level, steps frames
// and lets the bot tap between them, as `shortorder --autoplay` does.
#include "support/TempFolder.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "automation/AutoplayBot.h"
#include "automation/LevelOutcome.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Random.h"
#include "events/GameEventController.h"
#include "level/GamingInterfaceController.h"
#include "model/ServeItemCatalog.h"
#include "model/SubLevels.h"
#include "persistence/GameProgressSavor.h"
#include "scenes/SceneCatalog.h"
#include "world/GameTestWorld.h"

namespace automationtest {

inline void ResetGameState() {
    GameEventController::ClearAllSubscriptions();
    GameConstentController::ResetForTests();
    AdsManager::ResetForTests();
}

// A sub-level of table `tableNo` whose customers order `orders` (dish names,
// one list per customer).
inline SubLevels TableLevel(int tableNo, float seconds, int coins, const std::vector<std::vector<std::string>>& orders,
                            int sideTarget, int levelNo) {
    SubLevels level;
    level.levelTime = seconds;
    level.coins = coins;
    level.sideTarget = sideTarget;
    level.levelNo = levelNo;
    level.subLevelNo = 1;
    level.tableNo = tableNo;
    level.assetName = "Rest" + std::to_string(tableNo) + "_Level" + std::to_string(levelNo) + "_1";
    for (const auto& dishes : orders) {
        CustomersData customer;
        for (const std::string& dish : dishes)
            customer.serveItems.push_back(ServeItemCatalog::Instance().Find(tableNo, dish));
        level.customerDataList.push_back(customer);
    }
    return level;
}

inline SubLevels BreakfastLevel(float seconds, int coins, const std::vector<std::vector<std::string>>& orders,
                                int sideTarget = 0, int levelNo = 2) {
    return TableLevel(1, seconds, coins, orders, sideTarget, levelNo);
}

inline SubLevels BurgerLevel(float seconds, int coins, const std::vector<std::vector<std::string>>& orders,
                             int levelNo = 1) {
    return TableLevel(2, seconds, coins, orders, 0, levelNo);
}

class LevelPlayTest : public testsupport::GameTestWorld {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        ASSERT_FALSE(folder.Path().empty());
        engine::ResetPlatformServices();
        engine::Log::SetEcho(false);
        engine::DataFolder::Set(folder.Path());
        engine::DevicePreferences::ResetForTests(folder.Path());
        engine::Random::Seed(1);
        ResetGameState();
        ASSERT_NE(GameProgressSavor::CreateForTests(folder.Path()), nullptr);
    }
    void TearDown() override {
        world.reset();
        GameProgressSavor::DestroyForTests();
        engine::DevicePreferences::ResetForTests("");
        ResetGameState();
        engine::DataFolder::Reset();
        engine::ResetPlatformServices();
    }

    // Loads the restaurant `scene` (the breakfast house by default) on `level`
    // and runs until the target popup has left and play runs.
    void Start(const SubLevels& level, const std::string& scene = "BreakFastRes") {
        GameConstentController::CurrentLevel = &level;
        world = std::make_unique<engine::Engine>();
        RegisterGameScenes(*world);
        ASSERT_TRUE(world->LoadSceneNow(scene));
        auto playing = [this] {
            const GamingInterfaceController* level = GamingInterfaceController::instance;
            return level && level->destinationPopUpUnshowCalled && world->TimeScale() == 1.0f;
        };
        for (int i = 0; i < 600 && !playing(); ++i) Frame();
        ASSERT_TRUE(playing());
    }
    // One frame, then the bot's look (when there is a bot).
    void Frame() {
        world->Step(kFrame);
        if (bot) {
            const int before = bot->Taps();
            bot->Tick();
            if (bot->Taps() != before) {
                tapTimes.push_back(world->GetTime().unscaledTime);
                tapActions.push_back(bot->LastAction());
            }
        }
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) Frame();
    }
    // Runs until the level's outcome, at most `limit` seconds.
    LevelOutcome RunToOutcome(float limit) {
        for (int i = 0; i < static_cast<int>(limit * 60.0f); ++i) {
            Frame();
            const LevelOutcome outcome = LevelOutcome::Read();
            if (outcome.Decided()) return outcome;
        }
        return LevelOutcome::Read();
    }
    void Tap(const std::string& path) {
        engine::SceneObject* object = world->Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(world->TapObject(object)) << path;
        Run(0.1f);
    }

    TempFolder folder;
    std::unique_ptr<engine::Engine> world;
    std::unique_ptr<AutoplayBot> bot;
    std::vector<double> tapTimes;
    std::vector<std::string> tapActions;
};

}  // namespace automationtest
