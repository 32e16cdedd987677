// The town map's reward popup on the real map scene: collecting flies the
// rewards to the counters and hands over through three events in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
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
// Root of the popup; its panel, slots and collect button are looked up by adding to this path.
const char* const kReward = "Canvas/RewardPopUp";

// Brings the game to the main menu with the clock held still; each test then opens the first map
// itself.
class MapRewardPopUpTest : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // Fixed before the main menu is reached, so start-up already reads the same time on every
        // run.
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
    // False for a missing object as well as for a hidden one.
    bool Shown(const std::string& path) const {
        engine::SceneObject* object = world->Find(path);
        return object && object->ActiveInHierarchy();
    }
    float elapsed = 0.0f;
};

// Listens to the three events, collects one coin reward and steps frame by frame until the
// hand-over, checking its order, its timing and what is left on screen.
TEST_F(MapRewardPopUpTest, TheCollectButtonRaisesItsThreeEventsInOrderAfterTheSlowestIcon) {
    OpenMap();
    Seconds(2.5f);  // the pool is filled 2 s after start
    ASSERT_NE(PoolManager::instance, nullptr);
    ASSERT_TRUE(PoolManager::instance->IsFilled());
    RewardeObjectAnimationHandler* popUp = RewardeObjectAnimationHandler::instance;
    ASSERT_NE(popUp, nullptr);

    std::vector<std::string> order;
    // Each handler writes the name of its own event, so the list shows the order in which the
    // events were raised, not the order of subscribing.
    struct Listener : GameEventOwner {
        explicit Listener(std::vector<std::string>* o) : order(o) {}
        std::vector<std::string>* order;
        void Completed() { order->push_back("rewardAnimationCompleted"); }
        void Economy() { order->push_back("updateGameEconomyUIState"); }
        void Event() { order->push_back("checkForEventCompleted"); }
    } listener(&order);
    // Subscribed before the reward is shown, so nothing raised from then on is missed.
    GameEventController::rewardAnimationCompleted.Subscribe(&listener, &Listener::Completed);
    GameEventController::updateGameEconomyUIState.Subscribe(&listener, &Listener::Economy);
    GameEventController::checkForEventCompleted.Subscribe(&listener, &Listener::Event);

    GBM::SoftCurrencyCoins(250);
    popUp->DisplayBonusImages(0, RewardKind::Coins, "", 250);
    // Lets the popup open before its button is tapped.
    Seconds(0.4f);
    Tap(std::string(kReward) + "/CollectButton");
    float waited = 0.0f;
    // Single frames make the measured time exact to one frame; the five-second limit ends the loop
    // if no event ever comes.
    while (order.empty() && waited < 5.0f) {
        Frames(1);
        waited += kFrame;
        // Asked again after the frame has run, because the frame that hands over may also lift the
        // input block.
        if (order.empty()) {
            EXPECT_TRUE(Shown("Canvas/StopClicker")) << "input stays blocked until the hand-over, " << waited;
        }
    }
    // The loop stops in the first frame with an event, so this also demands that all three come
    // within that same frame. Comparing whole lists catches a missing or repeated event too.
    EXPECT_EQ(order, (std::vector<std::string>{"rewardAnimationCompleted", "updateGameEconomyUIState",
                                               "checkForEventCompleted"}));
    // The hand-over waits for the longest flight the pool allows plus a fixed pause; the tolerance
    // covers whole-frame steps.
    EXPECT_NEAR(waited, PoolManager::instance->maxAnimTime + RewardeObjectAnimationHandler::kAfterFlightSeconds, 0.05f);
    EXPECT_EQ(GameConstentController::cliamCloneNo, 0) << "every icon landed before the hand-over";
    EXPECT_FALSE(Shown(kReward));
    EXPECT_FALSE(Shown("Canvas/StopClicker"));
}

// The slots in use stand centred under the title, whatever slots the
// caller picked, and grown to full size they stay inside the panel; a later
// showing with fewer rewards is centred again.
struct SlotCase {
    const char* name;
    // In the order the caller fills them, which need not be ascending.
    std::vector<int> slots;
    std::vector<float> offsets;  // from the panel's centre, slot by slot
};
void PrintTo(const SlotCase& c, std::ostream* out) { *out << c.name; }

// Runs the same showing for each choice of slots on the real map.
class MapRewardSlots : public MapRewardPopUpTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(MapRewardSlots, TheUsedSlotsAreCentredOnThePanel) {
    const SlotCase& c = GetParam();
    OpenMap();
    Seconds(2.5f);
    RewardeObjectAnimationHandler* popUp = RewardeObjectAnimationHandler::instance;
    ASSERT_NE(popUp, nullptr);
    const engine::SceneObject* panel = world->Find(std::string(kReward) + "/Panel");
    ASSERT_NE(panel, nullptr);
    // A first showing with all three, collected, so that the case starts
    // from slots that were moved before.
    for (int slot = 0; slot < 3; ++slot) popUp->DisplayBonusImages(slot, RewardKind::Coins, "", 10);
    Seconds(0.4f);
    Tap(std::string(kReward) + "/CollectButton");
    Seconds(3.0f);
    // The first showing must be closed, or the case would add its rewards to a popup still in use.
    ASSERT_FALSE(Shown(kReward));

    const RewardKind kinds[] = {RewardKind::Coins, RewardKind::Gems, RewardKind::Boosters};
    // Kinds go by order of filling, not by slot number: for {2, 0}, slot 2 gets coins and slot 0
    // gets gems.
    for (size_t k = 0; k < c.slots.size(); ++k) popUp->DisplayBonusImages(c.slots[k], kinds[k], "", 5);
    // Time for the slots to grow, since the reach below uses their scale at this moment.
    Seconds(0.4f);
    const float half = panel->size.x / 2.0f;
    for (size_t k = 0; k < c.slots.size(); ++k) {
        SCOPED_TRACE("slot " + std::to_string(c.slots[k]));
        const engine::SceneObject* slot = world->Find(std::string(kReward) + "/Slot" + std::to_string(c.slots[k]));
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(slot->ActiveInHierarchy());
        // Neighbouring slots stand 360 apart and the row is centred on the panel: one slot sits at
        // 0, two at -180 and 180, three at -360, 0 and 360. Left to right follows the slot number,
        // so {2, 0} still puts slot 0 on the left.
        EXPECT_NEAR(slot->WorldPosition().x - panel->WorldPosition().x, c.offsets[k], 0.01f);
        // Slot 0 marks the row's height even in the case where it isn't in use itself.
        EXPECT_NEAR(slot->WorldPosition().y, world->Find(std::string(kReward) + "/Slot0")->WorldPosition().y, 0.01f)
            << "on one row";
        // Distance from the panel's centre to the slot's outer edge: its offset plus half its
        // scaled width. The absolute value lets one half-width of the panel serve for both sides.
        const float reach = std::abs(c.offsets[k]) + slot->size.x * slot->localScale.x / 2.0f;
        EXPECT_LT(reach, half) << "grown, it stays on the panel";
    }
    // The earlier showing used all three slots, so any slot this case leaves out must have been
    // hidden again.
    for (int other = 0; other < 3; ++other) {
        if (std::find(c.slots.begin(), c.slots.end(), other) == c.slots.end()) {
            EXPECT_FALSE(Shown(std::string(kReward) + "/Slot" + std::to_string(other))) << other;
        }
    }
}

// Cases that skip or reverse slots show that the layout depends on how many are used and on their
// numbers, not on the order of the calls.
INSTANTIATE_TEST_SUITE_P(Cases, MapRewardSlots,
                         ::testing::Values(SlotCase{"one reward", {0}, {0.0f}},
                                           SlotCase{"one reward in the last slot", {2}, {0.0f}},
                                           SlotCase{"two rewards", {0, 1}, {-180.0f, 180.0f}},
                                           SlotCase{"two rewards in the outer slots", {2, 0}, {180.0f, -180.0f}},
                                           SlotCase{"three rewards", {0, 1, 2}, {-360.0f, 0.0f, 360.0f}}),
                         [](const ::testing::TestParamInfo<SlotCase>& info) {
                             return testsupport::CaseName(info.param.name);
                         });

}  // namespace
}  // namespace maprewardpopup
