// The town map's reward popup on the real map scene: collecting flies the
// rewards to the counters and hands over through three events in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "feedback/PoolManager.h"
#include "feedback/RewardFlights.h"
#include "feedback/RewardeObjectAnimationHandler.h"
#include "progression/MapUserInterfaceHandler.h"
#include "progression/PopUpShowingManager.h"
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"
#include "scenarios/StartupWorld.h"
#include "support/CaseName.h"

namespace maprewardpopup {
namespace {

using GBM = GameBusinessModel;
using GCC = GameConstentController;
const char* const kReward = "Canvas/RewardPopUp";

class MapRewardPopUpTest : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        engine::Clock::UseFixed(engine::DateTime(2026, 12, 24, 9, 0, 0));
        ReachMainMenu();
        GBM::Set_Int_PreferenceValue(GCC::GemsInPiggyBankCons, 61);
    }
    void OpenMap() {
        ASSERT_TRUE(world->LoadSceneNow(GCC::mapOneName));
        elapsed = 0.0f;
    }
    void Step() {
        Frames(1);
        elapsed += kFrame;
    }
    bool Shown(const std::string& path) const {
        engine::SceneObject* object = world->Find(path);
        return object && object->ActiveInHierarchy();
    }
    float elapsed = 0.0f;
};

TEST_F(MapRewardPopUpTest, TheCollectButtonRaisesItsThreeEventsInOrderAfterTheSlowestIcon) {
    OpenMap();
    Seconds(2.5f);  // the pool is filled 2 s after start
    ASSERT_NE(PoolManager::instance, nullptr);
    ASSERT_TRUE(PoolManager::instance->IsFilled());
    RewardeObjectAnimationHandler* popUp = RewardeObjectAnimationHandler::instance;
    ASSERT_NE(popUp, nullptr);

    std::vector<std::string> order;
    struct Listener : GameEventOwner {
        explicit Listener(std::vector<std::string>* o) : order(o) {}
        std::vector<std::string>* order;
        void Completed() { order->push_back("rewardAnimationCompleted"); }
        void Economy() { order->push_back("updateGameEconomyUIState"); }
        void Event() { order->push_back("checkForEventCompleted"); }
    } listener(&order);
    GameEventController::rewardAnimationCompleted.Subscribe(&listener, &Listener::Completed);
    GameEventController::updateGameEconomyUIState.Subscribe(&listener, &Listener::Economy);
    GameEventController::checkForEventCompleted.Subscribe(&listener, &Listener::Event);

    GBM::SoftCurrencyCoins(250);
    popUp->DisplayBonusImages(0, RewardKind::Coins, "", 250);
    Seconds(0.4f);
    Tap(std::string(kReward) + "/CollectButton");
    float waited = 0.0f;
    while (order.empty() && waited < 5.0f) {
        Frames(1);
        waited += kFrame;
        if (order.empty()) {
            EXPECT_TRUE(Shown("Canvas/StopClicker")) << "input stays blocked until the hand-over, " << waited;
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"rewardAnimationCompleted", "updateGameEconomyUIState",
                                               "checkForEventCompleted"}));
    EXPECT_NEAR(waited, PoolManager::instance->maxAnimTime + RewardeObjectAnimationHandler::kAfterFlightSeconds, 0.05f);
    EXPECT_EQ(GameConstentController::cliamCloneNo, 0) << "every icon landed before the hand-over";
    EXPECT_FALSE(Shown(kReward));
    EXPECT_FALSE(Shown("Canvas/StopClicker"));
}

}  // namespace
}  // namespace maprewardpopup
