// The customer flow: who comes when, where they sit, which order they get,
// who takes a served dish, when a customer-count level runs out, extra
// customers, cupcakes and candies.
#include <algorithm>
#include <set>

#include "UserFixture.h"
#include "kitchen/RestaurantTutorials.h"

namespace usertest {
namespace {

// Compared with whole log lines, so the leading space belongs to the text and must stay.
const std::string kPoolError = " We Need to assign more than four customers in inspector";

// Sums over the whole pool, so customers who have already left still count; presentUser holds only
// those in the restaurant now.
int TotalVisits(const UserController& controller) {
    int visits = 0;
    for (const auto& ref : controller.users)
        if (ref) visits += ref->VisitNumber();
    return visits;
}

// Five orders for four seats: each arrival is timed, then the test waits to see that no fifth
// customer joins.
TEST_F(UserTest, OpeningQueueFillsTheFourSeatsThreeSecondsApart) {
    Start(LevelWith({Order({crepe}), Order({chocolate}), Order({cream}), Order({drink}), Order({crepe})}));
    std::vector<double> seatedAt;
    ASSERT_TRUE(RunUntil(
        [&] {
            while (seatedAt.size() < controller->presentUser.size()) seatedAt.push_back(Now());
            // The loop above stamps each newcomer with the time of the frame that first shows it,
            // and would stamp two if they came in the same frame.
            return seatedAt.size() == 4;
        },
        12.0f));
    // The first comes at 0.1 s, each later one 3.1 s after the one before. The tolerance of one
    // and a half frames is 0.025 s.
    const double expected[] = {0.1, 3.2, 6.3, 9.4};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(seatedAt[i], expected[i], 1.5 * kFrame) << "customer " << i;
        EXPECT_EQ(Seated(i)->userOnRestPosIndex, static_cast<int>(i));
    }
    // The queue ends with the four seats taken.
    Seconds(5.0f);
    // Five seconds is longer than the 3.1 s step, so another arrival from the queue would have
    // shown by now.
    EXPECT_EQ(controller->presentUser.size(), 4u);
    EXPECT_EQ(TotalVisits(*controller), 4);
}

TEST_F(UserTest, CustomersAlternateSidesAndWalkToTheirSeat) {
    Start(LevelWith({Order({crepe})}));
    // An open order box means the customer has finished walking in, so its position can be
    // compared exactly with the seat's.
    User* first = WaitForOpenBox(0);
    ASSERT_NE(first, nullptr);
    // The first customer enters from the right; on its seat the body is unmirrored.
    EXPECT_FALSE(controller->userArrivedFromLeftOfRest);
    EXPECT_EQ(first->Object().WorldPosition(), first->userOnRestPosition->WorldPosition());
    EXPECT_EQ(first->userAnimator->localScale.x, 1.0f);
    EXPECT_TRUE(first->UserAnimationList[User::Waiting]->ActiveSelf());

    ASSERT_TRUE(RunUntil([&] { return controller->presentUser.size() == 2; }, 5.0f));
    User* second = Seated(1);
    // The wait above ends on the frame the second customer joins; one more frame lets its walk
    // begin, and it is still well short of the seat.
    world->Step(kFrame);
    // Entering from the left it walks mirrored, in its walking state, from the left.
    EXPECT_LT(second->Object().WorldPosition().x, second->userOnRestPosition->WorldPosition().x);
    EXPECT_EQ(second->userAnimator->localScale.x, -1.0f);
    EXPECT_TRUE(second->UserAnimationList[User::WalkingIn]->ActiveSelf());
    EXPECT_TRUE(second->stopRoutine);
}

struct PoolCase {
    int characters;
    bool seats;
};

void PrintTo(const PoolCase& c, std::ostream* os) {
    *os << c.characters << " characters, " << (c.seats ? "seats customers" : "seats nobody");
}
// Test names may hold only letters, digits and underscores, so the PrintTo text with its comma and
// spaces cannot serve as one.
std::string PoolName(const ::testing::TestParamInfo<PoolCase>& info) {
    return std::to_string(info.param.characters) + "Characters";
}

class UserPoolTest : public UserTest, public ::testing::WithParamInterface<PoolCase> {};

// Four characters log the pool error and seat nobody. Five or six log no such error and seat one
// customer within the second, as the next is due only after about 3 s.
TEST_P(UserPoolTest, FewerThanFiveCharactersSeatNobody) {
    const auto& names = CustomerCharacterNames();
    CustomerCounterSetup setup;
    setup.characters.assign(names.begin(), names.begin() + GetParam().characters);
    // Opened before Start, so a line written while the scene loads is caught as well.
    engine::Log::Capture capture;
    Start(LevelWith({Order({crepe})}), setup);
    Seconds(1.0f);
    const auto lines = capture.Lines();
    const bool logged = std::find(lines.begin(), lines.end(), kPoolError) != lines.end();
    EXPECT_EQ(logged, !GetParam().seats);
    EXPECT_EQ(controller->presentUser.size(), GetParam().seats ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(PoolSizes, UserPoolTest,
                         ::testing::Values(PoolCase{4, false}, PoolCase{5, true}, PoolCase{6, true}), PoolName);

// A timed level goes round its order list: with three orders the fourth customer gets order 0
// again, which leaves the index of the next order at 1 and the level never out of customers.
TEST_F(UserTest, TimedLevelGivesTheFourthCustomerTheFirstOrderAgain) {
    Start(LevelWith({Order({crepe}), Order({chocolate}), Order({cream})}));
    ASSERT_TRUE(RunUntil([&] { return controller->presentUser.size() == 4; }, 12.0f));
    const std::vector<const ServeItem*> expected[] = {{crepe}, {chocolate}, {cream}, {crepe}};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Seated(i)->userOrderDetail.serveItems, expected[i]) << "customer " << i;
    EXPECT_FALSE(controller->isUserIsFinish);
    EXPECT_EQ(controller->userArrivedOnRestFromLevelData, 1);
}

// A level time of 0 makes this a customer-count level, where five orders mean five customers and
// the list is not repeated.
TEST_F(UserTest, CustomerCountLevelRunsOutOnlyWhenItsLastCustomerHasLeft) {
    CustomerCounterSetup setup;
    setup.patienceSeconds = 5.0f;  // nobody is served: each leaves angry after 5 s
    Start(LevelWith({Order({crepe}), Order({chocolate}), Order({cream}), Order({drink}), Order({crepe})}, 0.0f),
          setup);
    EventCounter outOfCustomers;
    GameEventController::outOfCustomer.Subscribe(&outOfCustomers, &EventCounter::Heard);

    ASSERT_TRUE(RunUntil([&] { return TotalVisits(*controller) == 5; }, 40.0f));
    // The flag says that nobody else will come and is already set while customers are still
    // seated; the event must wait until the last of them has gone.
    EXPECT_TRUE(controller->isUserIsFinish);
    bool raisedEarly = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Looked at on every frame of the wait, so even a raise while one customer remains is
            // noticed.
            if (!controller->presentUser.empty() && outOfCustomers.raised > 0) raisedEarly = true;
            return controller->presentUser.empty();
        },
        60.0f));
    EXPECT_FALSE(raisedEarly);
    EXPECT_EQ(outOfCustomers.raised, 1);
    EXPECT_EQ(report.customersCounted, 5);
    EXPECT_GE(report.orderButtonHidden, 1);
    // Nobody new comes afterwards.
    Seconds(10.0f);
    EXPECT_EQ(TotalVisits(*controller), 5);
    EXPECT_EQ(outOfCustomers.raised, 1);
}

// Both customers want chocolate, so arrival order decides. The first chocolate completes customer
// 0, the second goes to customer 1, and the third is refused because only cream is still wanted.
TEST_F(UserTest, DishGoesToTheFirstArrivalWhoWantsIt) {
    Start(LevelWith({Order({chocolate}), Order({chocolate, cream})}));
    ASSERT_NE(WaitForOpenBox(1), nullptr);
    ASSERT_TRUE(Seated(0)->isUserOrderBoXIsOpen);

    // Nobody ordered a drink: refused, the dish stays where it is.
    engine::SceneObject* unwanted = ServedDish(drink);
    // Remembered before the delivery, to show that a refused dish is not moved to another parent.
    engine::SceneObject* kitchen = unwanted->Parent();
    EXPECT_FALSE(controller->DeliverItemToCustomer(unwanted, InsideGameRewardOnCompletingGoals::nullAch));
    EXPECT_EQ(unwanted->Parent(), kitchen);

    EXPECT_TRUE(Deliver(chocolate));
    EXPECT_TRUE(Seated(0)->UserServeItemDetail.empty());
    EXPECT_EQ(Seated(1)->UserServeItemDetail, (std::vector<const ServeItem*>{chocolate, cream}));
    // One, not two: the refused drink did not count as a combo step.
    EXPECT_EQ(controller->comboCounter, 1);

    EXPECT_TRUE(Deliver(chocolate));
    EXPECT_EQ(Seated(1)->UserServeItemDetail, (std::vector<const ServeItem*>{cream}));
    EXPECT_FALSE(Deliver(chocolate));
}

// Calls the controller directly because the Deliver helper passes nullAch, which would leave no
// achievement to look up.
TEST_F(UserTest, DeliveryRaisesTheDishAchievement) {
    Start(LevelWith({Order({drink})}));
    ASSERT_NE(WaitForOpenBox(0), nullptr);
    const std::string key = GameConstentController::AchievementKey(InsideGameRewardOnCompletingGoals::ServeCoffee);
    EXPECT_TRUE(controller->DeliverItemToCustomer(ServedDish(drink), InsideGameRewardOnCompletingGoals::ServeCoffee));
    EXPECT_EQ(GameBusinessModel::Get_Int_PreferenceValue(key, 0), 1);
}

// Two or three customers may come, so the test accepts both counts and checks the seats each one
// implies: 0, 1, 2 for three, or 1, 2 for two.
TEST_F(UserTest, ThreeExtraCustomersTakeConsecutiveSeatsUpToTheThird) {
    Start(LevelWith({Order({crepe}), Order({chocolate})}));
    // One frame is about 0.017 s, well before the opening queue's first arrival at 0.1 s, so the
    // restaurant is still empty.
    world->Step(kFrame);               // the controller has taken the level's orders
    ASSERT_TRUE(controller->presentUser.empty());
    controller->MoveThreeExtraUser();  // before the opening queue seats anyone
    const size_t count = controller->presentUser.size();
    ASSERT_TRUE(count == 2 || count == 3) << count;
    std::set<int> seats;
    for (size_t i = 0; i < count; ++i) seats.insert(Seated(i)->userOnRestPosIndex);
    // A set drops duplicates, so equal sizes prove that no two customers share a seat.
    EXPECT_EQ(seats.size(), count);
    EXPECT_EQ(*seats.rbegin(), 2);
    EXPECT_EQ(*seats.begin(), count == 3 ? 0 : 1);
    // Extra customers do not move the order list on.
    EXPECT_EQ(controller->userArrivedOnRestFromLevelData, 0);
    EXPECT_FALSE(controller->isUserIsFinish);
}

TEST_F(UserTest, CupcakeGoesToTheNeediestCustomerOnlyWhenBelowFourFifths) {
    Start(LevelWith({Order({crepe}), Order({chocolate})}));
    ASSERT_NE(WaitForOpenBox(1), nullptr);
    // The number given to the reads below is what they return when nothing is stored, so the test
    // begins with five cupcakes without writing any.
    const std::string cakes = GameConstentController::TotalNoOfCupCakes;
    const std::string used = GameConstentController::AchievementKey(InsideGameRewardOnCompletingGoals::UseCupCakeBoost);

    // Every bar above 0.8: nobody gets one, the cupcake is kept, the press still counts.
    ASSERT_GT(Seated(0)->WaitingFill(), 0.8f);
    controller->CupCakeAssignCheckingToUser();
    EXPECT_EQ(GameBusinessModel::Get_Int_PreferenceValue(cakes, 5), 5);
    EXPECT_EQ(GameBusinessModel::Get_Int_PreferenceValue(used, 0), 1);
    EXPECT_FALSE(Seated(0)->isCupCakeAnimating);

    // The second customer runs low; the first still has more patience left.
    Seated(1)->userWaitingBar->fillAmount = 0.4f;
    // The time matches the bar at 40 s for a full one: 0.4 x 40 = 16 s here and 0.7 x 40 = 28 s
    // for the first customer. Setting the bar alone would leave its timer on the old value.
    Seated(1)->InitiateUserWaitTimerOnRest(16.0f);
    Seated(0)->userWaitingBar->fillAmount = 0.7f;
    Seated(0)->InitiateUserWaitTimerOnRest(28.0f);
    // Both bars are now below 0.8, so the lower one decides: 0.4 wins over 0.7. This press uses a
    // cupcake (5 to 4) and is the second one counted.
    controller->CupCakeAssignCheckingToUser();
    EXPECT_TRUE(Seated(1)->isCupCakeAnimating);
    EXPECT_FALSE(Seated(0)->isCupCakeAnimating);
    EXPECT_EQ(GameBusinessModel::Get_Int_PreferenceValue(cakes, 5), 4);
    EXPECT_EQ(GameBusinessModel::Get_Int_PreferenceValue(used, 0), 2);
    // Once the cupcake has flown (0.8 + 0.1 + 0.2 s) the bar is full and drains again.
    Seconds(1.2f);
    EXPECT_FALSE(Seated(1)->isCupCakeAnimating);
    // The flight takes 1.1 s of the 1.2 s, so the bar may have drained for about 0.1 s, or 0.0025,
    // which is within the tolerance.
    EXPECT_NEAR(Seated(1)->WaitingFill(), 1.0f, 0.01f);
    Seconds(1.0f);
    EXPECT_LT(Seated(1)->WaitingFill(), 1.0f);
}

// One customer is set to 0.4 and the other left alone, to show that candies fill a low bar and
// stop both from draining.
TEST_F(UserTest, CandiesHoldEveryBarFullForTenSeconds) {
    Start(LevelWith({Order({crepe}), Order({chocolate})}));
    ASSERT_NE(WaitForOpenBox(1), nullptr);
    const std::string candies = GameConstentController::TotalNoOfCandies;
    Seated(0)->userWaitingBar->fillAmount = 0.4f;
    Seated(0)->InitiateUserWaitTimerOnRest(16.0f);

    controller->CheckAndAssignCandiesToCustomers();
    EXPECT_TRUE(controller->IsSweetCndyIsActivetd);
    // With nothing stored the count reads as 1, so the first press uses up the only candy.
    EXPECT_EQ(GameBusinessModel::Get_Int_PreferenceValue(candies, 1), 0);
    // A second press while candies are in effect is ignored.
    controller->CheckAndAssignCandiesToCustomers();
    EXPECT_EQ(GameBusinessModel::Get_Int_PreferenceValue(candies, 1), 0);

    // 9.5 s is still inside the effect; the further second below brings it to 10.5 s, when the
    // bars must be draining again.
    Seconds(9.5f);
    for (size_t i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(Seated(i)->WaitingFill(), 1.0f) << "customer " << i;
    Seconds(1.0f);
    EXPECT_FALSE(controller->IsSweetCndyIsActivetd);
    for (size_t i = 0; i < 2; ++i) EXPECT_LT(Seated(i)->WaitingFill(), 1.0f) << "customer " << i;
}

TEST_F(UserTest, SecondChanceRefillsEveryPresentCustomer) {
    Start(LevelWith({Order({crepe}), Order({chocolate})}));
    ASSERT_NE(WaitForOpenBox(1), nullptr);
    Seated(0)->userWaitingBar->fillAmount = 0.2f;
    // After the refill, 4 s of the 40 s drain a tenth, hence the 0.9 below. Without it the bar
    // would be under 0.2.
    controller->RefreshAllActiveCustomerWaitBar();
    Seconds(4.0f);
    // Full again and draining over the full 40 s.
    EXPECT_NEAR(Seated(0)->WaitingFill(), 0.9f, 0.01f);
}

}  // namespace
}  // namespace usertest

namespace usertest {
namespace {

// Editor lists shorter than the game expects: one log line, the step is skipped.
TEST_F(UserTest, MissingSeatIsLoggedAndNobodySitsThere) {
    Start(LevelWith({Order({crepe})}));
    // Taken away after the scene is built but before anyone arrives, so the first three customers
    // are seated as usual.
    controller->userPosOnRest.pop_back();  // only three seats
    engine::Log::Capture capture;
    // Long enough for the fourth arrival, due at about 9.4 s, to meet the missing seat. Seats
    // count from 0, so the log names it seat 3.
    Seconds(10.0f);
    EXPECT_EQ(controller->presentUser.size(), 3u);
    EXPECT_EQ(capture.Count(), 1u);
    EXPECT_TRUE(capture.Contains("no counter seat 3"));
}

TEST_F(UserTest, MissingAnimationStateIsLoggedAndTheShownOneStays) {
    Start(LevelWith({Order({crepe})}));
    User* customer = WaitForOpenBox(0);
    ASSERT_NE(customer, nullptr);
    // Resizing to the state's own index drops that entry and any after it, while the waiting state
    // shown now stays in the list.
    customer->UserAnimationList.resize(User::HappyWalkOut);  // no happy walk-out
    engine::Log::Capture capture;
    customer->ShowAnimationState(User::HappyWalkOut);
    EXPECT_EQ(capture.Count(), 1u);
    EXPECT_TRUE(customer->UserAnimationList[User::Waiting]->ActiveSelf());
}

}  // namespace
}  // namespace usertest

namespace usertest {
namespace {

// An extra customer gets an order of one dish without using up one of the level's, so the order
// index stays at 0.
TEST_F(UserTest, OneExtraCustomerSitsAtTheFirstOrSecondSeat) {
    Start(LevelWith({Order({crepe}), Order({chocolate}), Order({cream})}));
    world->Step(kFrame);
    ASSERT_TRUE(controller->presentUser.empty());
    controller->MoveOneExtraUser();
    ASSERT_EQ(controller->presentUser.size(), 1u);
    // Either of the first two seats is accepted, so the test does not depend on which one is
    // chosen.
    EXPECT_LE(Seated(0)->userOnRestPosIndex, 1);
    EXPECT_EQ(Seated(0)->userOrderDetail.serveItems.size(), 1u);
    EXPECT_EQ(controller->userArrivedOnRestFromLevelData, 0);
    // It came from the right, so the next customer enters from the left.
    EXPECT_TRUE(controller->userArrivedFromLeftOfRest);
}

// Follows one guided customer through the whole guidance: let in by the event, held at full
// patience, served, and then replaced by the normal queue.
TEST_F(UserTest, GuidanceLevelLetsOneCustomerInAndHoldsItsPatience) {
    Start(LevelWith({Order({crepe}), Order({chocolate})}));
    {
        engine::HookBatch batch;
        world->CreateObject("Guidance", world->Find("Canvas"))->AddComponent<RestaurantTutorials>()->isGuidnessLevel =
            true;
    }
    Seconds(0.3f);  // the customer flow listens to the guidance from 0.2 s on
    // The customer is present as soon as the event returns, so it can be read on the next line
    // without running a frame.
    GameEventController::InvokeTutCustomerEvent();
    User* guided = Seated(0);
    ASSERT_NE(guided, nullptr);
    EXPECT_TRUE(guided->isTutorialUser);
    ASSERT_NE(WaitForOpenBox(0), nullptr);
    // In ten seconds the opening queue would have seated four and a full bar would have lost a
    // quarter; here one customer stays and its bar does not move.
    Seconds(10.0f);
    EXPECT_EQ(controller->presentUser.size(), 1u);
    EXPECT_FLOAT_EQ(guided->WaitingFill(), 1.0f);

    // When the guided customer has left after the guidance ended, the queue starts again.
    GameConstentController::restGuidnessCompleted = true;
    world->Find("Canvas/Guidance")->GetComponent<RestaurantTutorials>()->isGuidnessLevel = false;
    // Hands the dish straight to this customer instead of going through the controller's search.
    // It comes after both guidance flags are changed, so the customer leaves with the guidance
    // already over.
    ASSERT_TRUE(guided->DeliverOrderToUser(crepe, ServedDish(crepe)));
    // Two present at once cannot be met by the guided customer alone, so this proves that the
    // queue is running again. The flow has also put the completed flag back to false by then.
    ASSERT_TRUE(RunUntil([&] { return controller->presentUser.size() >= 2; }, 20.0f));
    EXPECT_FALSE(GameConstentController::restGuidnessCompleted);
}

}  // namespace
}  // namespace usertest
