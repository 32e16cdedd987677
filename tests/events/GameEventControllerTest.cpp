#include <gtest/gtest.h>

#include <memory>

#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "events/GameEventController.h"
#include "world/GameTestWorld.h"

namespace {

// The world clears every subscription and the play state around each test.
using GameEventControllerTest = testsupport::GameTestWorld;

TEST_F(GameEventControllerTest, RaisingWithoutSubscribersDoesNothing) {
    EXPECT_NO_FATAL_FAILURE(GameEventController::InvokeOutOfCustomer());
    EXPECT_NO_FATAL_FAILURE(GameEventController::InvokeGiveReward());
    EXPECT_EQ(GameEventController::outOfCustomer.SubscriberCount(), 0u);
}

// Two screens wait for a rewarded ad at once; only the one whose reward the
// running ad pays grants, and only once.
TEST_F(GameEventControllerTest, GiveRewardGrantsOnlyTheActiveRewardOnce) {
    struct RewardScreen : GameEventOwner {
        RewardType type;
        int grants = 0;
        explicit RewardScreen(RewardType t) : type(t) {}
        void Grant() {
            if (GameConstentController::currentActiveReward != type || GameConstentController::rewardSet) return;
            GameConstentController::rewardSet = true;
            ++grants;
        }
    };
    struct Case {
        RewardType active;
        int winGrants;
        int secondChanceGrants;
    };
    const Case cases[] = {
        {RewardType::DoubleReward, 1, 0},
        {RewardType::onecMoreChanceToPlayGame, 0, 1},
        {RewardType::FreeGems, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.active));
        GameEventController::ClearAllSubscriptions();
        RewardScreen win(RewardType::DoubleReward);
        RewardScreen secondChance(RewardType::onecMoreChanceToPlayGame);
        RewardScreen secondChanceAgain(RewardType::onecMoreChanceToPlayGame);  // a second handler of the same type
        GameEventController::giveRewrd.Subscribe(&win, &RewardScreen::Grant);
        GameEventController::giveRewrd.Subscribe(&secondChance, &RewardScreen::Grant);
        GameEventController::giveRewrd.Subscribe(&secondChanceAgain, &RewardScreen::Grant);

        GameConstentController::currentActiveReward = c.active;
        GameConstentController::rewardSet = false;  // what the ad service does before raising
        GameEventController::InvokeGiveReward();
        EXPECT_EQ(win.grants, c.winGrants);
        EXPECT_EQ(secondChance.grants + secondChanceAgain.grants, c.secondChanceGrants);
        EXPECT_EQ(secondChanceAgain.grants, 0);
    }
}

}  // namespace
