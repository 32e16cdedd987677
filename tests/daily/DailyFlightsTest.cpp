// The daily panels on the town map: the bonus of the day (through the map's
// reward popup) and a task's claim
// fly their rewards from the panel to the map's counters through the pool of
// reward icons, the gem total ticking up as they land.
#include <gtest/gtest.h>

#include <string>

#include "daily/DailyBonusManager.h"
#include "daily/DaytoDayTasksCoordinator.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Image.h"
#include "feedback/PoolManager.h"
#include "feedback/RewardFlights.h"
#include "feedback/RewardeObjectAnimationHandler.h"
#include "scenarios/StartupWorld.h"

namespace dailyflightstest {
namespace {

using GBM = GameBusinessModel;
using GCC = GameConstentController;

class DailyFlightsTest : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        engine::Clock::UseFixed(engine::DateTime(2026, 12, 24, 9, 0, 0));
        ReachMainMenu();
        GBM::Set_Int_PreferenceValue(GCC::MapLevelKey(GCC::mapOneName), 10);
        ASSERT_TRUE(world->LoadSceneNow(GCC::mapOneName));
        Seconds(2.5f);  // the pool is filled 2 s after start
        ASSERT_NE(PoolManager::instance, nullptr);
        ASSERT_TRUE(PoolManager::instance->IsFilled());
        ASSERT_NE(Flights(), nullptr);
    }
    template <class T>
    T* On(const std::string& path) const {
        engine::SceneObject* object = world->Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    RewardFlights* Flights() const { return On<RewardFlights>("Canvas/RewardFlights"); }
    static int Flying() { return PoolManager::kPoolSize - PoolManager::instance->FreeIcons(); }
    // The sprite of every icon in flight (empty when they differ or none fly).
    std::string FlyingSprite() const {
        std::string sprite;
        engine::SceneObject* layer = world->Find("Canvas/Flights");
        if (!layer) return "";
        for (const auto& icon : layer->Children()) {
            if (!icon->ActiveSelf()) continue;
            const std::string own = icon->GetComponent<engine::Image>()->sprite;
            if (!sprite.empty() && own != sprite) return "";
            sprite = own;
        }
        return sprite;
    }
};

TEST_F(DailyFlightsTest, TheDaysBonusIsShownInTheRewardPopUpAndItsCollectFliesItToItsCounter) {
    DailyBonusManager* bonus = On<DailyBonusManager>("Canvas/DailyBonusManager");
    ASSERT_NE(bonus, nullptr);
    bonus->Open(true);
    Seconds(0.6f);
    ASSERT_EQ(DailyBonusManager::DailyRewardsDay(), 0);
    bonus->DoGetDailyBonus();
    ASSERT_TRUE(DailyBonusManager::IsRewardClaimed(0));
    // On the map the reward first shows in the reward popup; nothing flies yet.
    RewardeObjectAnimationHandler* popUp = RewardeObjectAnimationHandler::instance;
    ASSERT_NE(popUp, nullptr);
    ASSERT_TRUE(popUp->popUp.Get() && popUp->popUp->ActiveInHierarchy());
    EXPECT_EQ(Flying(), 0);
    Seconds(0.4f);
    popUp->ClickToAnimates();
    Seconds(0.6f);  // the slot shrinks back before its icons leave
    // Day 0 is half an hour of unlimited energy: its own icon flies to the lives.
    EXPECT_GE(Flying(), PoolManager::kFewestIcons);
    EXPECT_LE(Flying(), PoolManager::kMostIcons);
    EXPECT_EQ(FlyingSprite(), "lives/heart_unlimited");
    Seconds(1.8f);
    EXPECT_EQ(Flying(), 0);
}

TEST_F(DailyFlightsTest, AClaimedTasksGemsTickUpOnTheMapsGemTotalAndThePanelComesBack) {
    DaytoDayTasksCoordinator* tasks = On<DaytoDayTasksCoordinator>("Canvas/DaytoDayTasksCoordinator");
    ASSERT_TRUE(tasks && tasks->IsReady());
    const DailyAssignment& task = tasks->delegatedTasks[0];
    GCC::ModifyDailyAgendaValue(task.agendaType, task.agendaTargetToAchive);
    tasks->Open();
    Seconds(0.6f);
    const int gems = GBM::HardCurrencyGems();
    tasks->RedeemRewards(0);
    ASSERT_EQ(GBM::HardCurrencyGems(), gems + DaytoDayTasksCoordinator::kClaimGems);
    EXPECT_GE(Flying(), PoolManager::kFewestIcons);
    EXPECT_EQ(FlyingSprite(), "hud/icon_gem");
    EXPECT_EQ(Flights()->Shown(RewardKind::Gems), gems);
    Seconds(1.8f);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(Flights()->Shown(RewardKind::Gems), gems + DaytoDayTasksCoordinator::kClaimGems);
    engine::SceneObject* panel = world->Find("Canvas/DailyTasksPopUp");
    EXPECT_TRUE(panel && panel->ActiveInHierarchy()) << "the panel comes back once the gems have landed";
}

}  // namespace
}  // namespace dailyflightstest
