// Without a recorder installed, what the customers report reaches the scene's
// level controller.
#include "UserFixture.h"
#include "level/GamingInterfaceController.h"

namespace usertest {
namespace {

TEST_F(UserTest, DefaultReportReachesTheLevelController) {
    Start(LevelWith({Order({crepe})}, 0.0f));
    // Comes before Current() is called below, so that the sink under test is the default one and
    // not a recorder.
    UserLevelReport::Install(nullptr);
    GamingInterfaceController* levelController = nullptr;
    engine::SceneObject* orderButton = nullptr;
    {
        engine::HookBatch batch;
        engine::SceneObject* object = world->CreateObject("GameController", world->Find("Canvas"));
        levelController = object->AddComponent<GamingInterfaceController>();
        // Switched off while the batch is still open, in the same scope that creates the
        // component.
        levelController->enabled = false;  // its own start-up is not under test
        orderButton = world->CreateObject("OrderButton", world->Find("Canvas"));
        levelController->gameOdredoButton = orderButton;
    }
    // The sink is never handed this controller, so the checks below mean something only if the
    // shared instance is the one created here.
    ASSERT_EQ(GamingInterfaceController::instance, levelController);
    levelController->destinationCoin = 100;
    levelController->overAllDistinationValue = 100;
    levelController->stageTimer = 0;
    // Starts at 3 so that one customer fewer reads 2, which neither an untouched nor a cleared
    // counter would give.
    levelController->stageCounterIndication = 3;

    UserLevelReport& sink = UserLevelReport::Current();
    // Three different arguments show which one is counted: adding them all would give 8, not 5.
    sink.RefreshTargetValue(5, 2, 1);  // a coins level counts only the coins
    EXPECT_EQ(levelController->distinationAchievedValue, 5);
    // The flag decides whether the coins also enter the twice-coins total: 7 + 3 = 10 overall, but
    // only the 7 there.
    sink.AddCustomerCoins(7, true);
    sink.AddCustomerCoins(3, false);
    EXPECT_EQ(levelController->overAllCoinAchieved, 10);
    EXPECT_EQ(levelController->twiceCoinsValueArea, 7);
    sink.MinimizeCustomerCount();
    EXPECT_EQ(levelController->stageCounterIndication, 2);
    sink.HideOrderButton();
    EXPECT_FALSE(orderButton->ActiveSelf());
}

}  // namespace
}  // namespace usertest
