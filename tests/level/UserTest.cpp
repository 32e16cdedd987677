// One customer's visit: slots, the patience bar and its bonus, running out,
// paying, likes, the no-angry-customer side target, and the order box that
// closes once however the visit ends.
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "UserFixture.h"
#include "kitchen/Plate.h"
#include "kitchen/RestaurantController.h"
#include "support/CaseName.h"

namespace usertest {
namespace {

TEST_F(UserTest, OrderBoxHasOneSlotPerDish) {
    Start(LevelWith({Order({crepe, chocolate, drink})}));
    User* customer = WaitForOpenBox(0);
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->order, 3);
    engine::SceneObject* slots[] = {customer->firstOrder.Get(), customer->SecondOrder.Get(), customer->ThridOrder.Get()};
    for (engine::SceneObject* slot : slots) {
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(slot->ActiveSelf());
        EXPECT_EQ(slot->Parent(), customer->UserOrderContainer.Get());
    }
    // Side by side, centred on the slot template.
    EXPECT_LT(slots[0]->localPosition.x, slots[1]->localPosition.x);
    EXPECT_LT(slots[1]->localPosition.x, slots[2]->localPosition.x);
    EXPECT_FLOAT_EQ(slots[1]->localPosition.x, customer->userorderTemplate->localPosition.x);
    EXPECT_EQ(customer->FirstServeItem, crepe);
    EXPECT_EQ(customer->SecondOrderServeItem, chocolate);
    EXPECT_EQ(customer->ThridOrderServeItem, drink);
    EXPECT_NEAR(customer->UserOrderContainer->localScale.x, 0.8f, 1e-4f);
}

TEST_F(UserTest, TheOrderBoxIsAsWideAsItsDishesAndTheLikeIconKeepsToItsCorner) {
    const float widths[] = {150.0f, 270.0f, 380.0f};
    const char* sprites[] = {"order/order_box_1", "order/order_box_2", "order/order_box"};
    float cornerGap = 0.0f;
    for (size_t count = 1; count <= 3; ++count) {
        SCOPED_TRACE(count);
        TearDown();
        SetUp();
        std::vector<const ServeItem*> dishes(count, crepe);
        Start(LevelWith({Order(dishes)}));
        User* customer = WaitForOpenBox(0);
        ASSERT_NE(customer, nullptr);
        engine::SceneObject* box = customer->UserOrderContainer.Get();
        EXPECT_FLOAT_EQ(box->size.x, widths[count - 1]);
        EXPECT_EQ(box->GetComponent<engine::Image>()->sprite, sprites[count - 1]);
        // Every slot inside the box.
        for (engine::SceneObject* slot : {customer->firstOrder.Get(), customer->SecondOrder.Get(), customer->ThridOrder.Get()})
            if (slot) {
                EXPECT_LE(std::abs(slot->localPosition.x) + slot->size.x / 2.0f, box->size.x / 2.0f);
            }
        const float gap = customer->DestinationIcons->localPosition.x -
                          (box->localPosition.x + box->size.x * User::kOpenBoxScale / 2.0f);
        if (count > 1) {
            EXPECT_NEAR(gap, cornerGap, 0.01f);
        }
        cornerGap = gap;
    }
}

TEST_F(UserTest, TwoIdenticalDishesFillTheFirstSlotThenTheSecond) {
    Start(LevelWith({Order({crepe, crepe})}));
    User* customer = WaitForOpenBox(0);
    ASSERT_NE(customer, nullptr);
    ASSERT_TRUE(Deliver(crepe));
    EXPECT_EQ(customer->FirstServeItem, nullptr);
    EXPECT_EQ(customer->SecondOrderServeItem, crepe);
    ASSERT_TRUE(Deliver(crepe));
    EXPECT_EQ(customer->SecondOrderServeItem, nullptr);
    // Each slot is ticked off and removed once its dish has landed.
    Seconds(1.2f);
    EXPECT_FALSE(customer->firstOrder);
    EXPECT_FALSE(customer->SecondOrder);
}

// A cup or portion travels itself; a plate stays in the kitchen and a copy of
// it with its contents travels.
class UserServedObjectTest : public UserTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UserServedObjectTest, ServedDishFliesToItsSlotAndIsGone) {
    const bool plate = GetParam();
    Start(LevelWith({Order({crepe, drink})}));
    User* customer = WaitForOpenBox(0);
    ASSERT_NE(customer, nullptr);
    engine::SceneObject* dish = world->CreateObject("Dish", world->Find("Canvas"));
    ClickServeItem* item = plate ? dish->AddComponent<Plate>() : dish->AddComponent<ClickServeItem>();
    item->serveIdentifier = drink;
    item->itemCost = 7;
    world->CreateObject("Topping", dish);
    engine::SceneObject* kitchen = dish->Parent();
    engine::SceneObject* inFlight = controller->parentOfServeItem.Get();

    ASSERT_TRUE(controller->DeliverItemToCustomer(dish, InsideGameRewardOnCompletingGoals::nullAch));
    ASSERT_EQ(inFlight->ChildCount(), 1u);
    engine::SceneObject* travelling = inFlight->Child(0);
    EXPECT_EQ(travelling == dish, !plate);
    EXPECT_EQ(dish->Parent(), plate ? kitchen : inFlight);
    EXPECT_EQ(travelling->ChildCount(), 1u);  // with its contents
    // On its way it can no longer be tapped or offer itself to another customer.
    EXPECT_FALSE(travelling->GetComponent<ClickServeItem>()->enabled);
    engine::Ref<engine::SceneObject> flying = travelling;
    Seconds(0.2f);
    EXPECT_LT(flying->localScale.x, 1.0f);
    Seconds(0.15f);
    EXPECT_FALSE(flying);  // landed after 0.3 s and destroyed
    EXPECT_EQ(customer->userCoinsAchived, 7);
    EXPECT_EQ(customer->order, 1);
    if (plate) {
        EXPECT_FALSE(dish->IsDestroyed());
    }
}

INSTANTIATE_TEST_SUITE_P(CupOrPlate, UserServedObjectTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Plate" : "Cup"); });

TEST_F(UserTest, DishAtHalfPatienceRaisesTheBarButKeepsTheDeadline) {
    Start(LevelWith({Order({crepe, chocolate})}));  // full patience 40 s
    User* customer = WaitForOpenBox(0);
    ASSERT_NE(customer, nullptr);
    ASSERT_TRUE(RunUntil([&] { return customer->WaitingFill() <= 0.5f; }, 25.0f));
    const double servedAt = Now();
    ASSERT_TRUE(Deliver(crepe));
    Seconds(0.35f);  // the dish has landed: eight seconds' worth more
    EXPECT_NEAR(customer->WaitingFill(), 0.7f, 0.01f);
    EXPECT_NEAR(customer->customerCurrentWaitTime, 20.0f, 0.35f);
    ASSERT_TRUE(RunUntil([&] { return !customer->isUserOrderBoXIsOpen; }, 25.0f));
    // Empty 20 s after the dish was served, as without the bonus.
    EXPECT_NEAR(Now() - servedAt, 20.0, 2 * kFrame);
    EXPECT_TRUE(customer->isUserIsFire_Angry);
    // It leaves angry and still pays for the dish it got.
    EXPECT_EQ(report.customerCoins, std::vector<int>{10});
    Seconds(0.7f + 0.5f + 0.1f);
    EXPECT_TRUE(customer->UserAnimationList[User::AngryReaction]->ActiveSelf());
    Seconds(1.3f);
    EXPECT_TRUE(customer->UserAnimationList[User::AngryWalkOut]->ActiveSelf());
}

TEST_F(UserTest, BarColoursFollowTheFill) {
    Start(LevelWith({Order({crepe})}));
    User* customer = WaitForOpenBox(0);
    ASSERT_NE(customer, nullptr);
    struct Case {
        float fill;
        const char* colour;
        bool like;
    };
    for (const Case& c : {Case{0.9f, "#5BBF4A", true}, Case{0.51f, "#5BBF4A", true}, Case{0.5f, "#FFC83D", false},
                          Case{0.31f, "#FFC83D", false}, Case{0.3f, "#E84855", false}, Case{0.1f, "#E84855", false}}) {
        customer->StopWaitBar();
        customer->userWaitingBar->fillAmount = c.fill;
        world->Step(kFrame);
        EXPECT_EQ(customer->userWaitingBar->color, engine::Color::FromHex(c.colour)) << c.fill;
        EXPECT_EQ(customer->isUserLike_ThumbsUp, c.like) << c.fill;
    }
}

// With the double-coins booster the coin icon counts twice what the customer paid.
class UserPaymentTest : public UserTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UserPaymentTest, CompletedCustomerPaysOnceAndLeavesHappy) {
    const bool doubleCoins = GetParam();
    GameBoosterController::user_Sara_TwiceCoins_Booster_Active_Dy = doubleCoins;
    Start(LevelWith({Order({crepe, drink})}));
    User* customer = WaitForOpenBox(0);
    ASSERT_NE(customer, nullptr);
    ASSERT_TRUE(Deliver(crepe, 12));
    ASSERT_TRUE(Deliver(drink, 5));
    Seconds(0.35f);
    EXPECT_FALSE(customer->isUserOrderBoXIsOpen);
    EXPECT_EQ(report.customerCoins, std::vector<int>{17});
    EXPECT_EQ(report.customersCounted, 1);
    EXPECT_TRUE(customer->coinsEffects->ActiveSelf());
    // The box closed as the last dish landed (0.3 s); the coin icon lands on the
    // head-up display 0.8 + 1.2 s later (a two-combo pays nothing).
    Seconds(1.85f);
    EXPECT_EQ(report.Total(&ReportRecorder::Progress::coin), 0);
    Seconds(0.15f);
    EXPECT_EQ(report.Total(&ReportRecorder::Progress::coin), doubleCoins ? 34 : 17);
    EXPECT_TRUE(customer->UserAnimationList[User::HappyReaction]->ActiveSelf());
    // The visit was reset while it reacted; it walks out and hides, counted once.
    EXPECT_EQ(customer->userCoinsAchived, 0);
    EXPECT_TRUE(customer->UserServeItemDetail.empty());
    ASSERT_TRUE(RunUntil([&] { return !customer->Object().ActiveSelf(); }, 10.0f));
    EXPECT_TRUE(customer->UserAnimationList[User::HappyWalkOut]->ActiveSelf());
    EXPECT_EQ(report.customersCounted, 1);
}

INSTANTIATE_TEST_SUITE_P(DoubleCoins, UserPaymentTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "DoubleCoins" : "PlainCoins"); });

// Patience runs out while the last dish is still flying to its slot (0.3 s),
// or the dish lands in time: either way the box closes, pays and counts once.
struct LastDishCase {
    float secondsLeftAtServe;
    bool angry;
};

void PrintTo(const LastDishCase& c, std::ostream* os) {
    *os << "served " << c.secondsLeftAtServe << " s before patience ends, " << (c.angry ? "angry" : "not angry");
}

class UserLastDishTest : public UserTest, public ::testing::WithParamInterface<LastDishCase> {};

TEST_P(UserLastDishTest, OrderBoxClosesOncePerVisit) {
    CustomerCounterSetup setup;
    setup.patienceSeconds = 3.0f;
    Start(LevelWith({Order({crepe})}), setup);
    User* customer = WaitForOpenBox(0);
    ASSERT_NE(customer, nullptr);
    const float left = GetParam().secondsLeftAtServe;
    ASSERT_TRUE(RunUntil([&] { return customer->WaitingFill() * 3.0f <= left; }, 5.0f));
    const int visit = customer->VisitNumber();
    ASSERT_TRUE(Deliver(crepe, 12));
    Seconds(0.6f);
    EXPECT_FALSE(customer->isUserOrderBoXIsOpen);
    EXPECT_EQ(customer->isUserIsFire_Angry, GetParam().angry);
    EXPECT_EQ(report.customerCoins, std::vector<int>{12});
    EXPECT_EQ(report.customersCounted, 1);
    EXPECT_EQ(customer->order, 0);
    // One walk-out: the customer leaves, frees its seat once, and the same
    // visit never closes again.
    ASSERT_TRUE(RunUntil([&] { return !customer->Object().ActiveSelf() || customer->VisitNumber() != visit; }, 10.0f));
    EXPECT_EQ(report.customerCoins.size(), 1u);
    std::set<int> seats;
    for (const auto& ref : controller->presentUser) EXPECT_TRUE(seats.insert(ref->userOnRestPosIndex).second);
}

INSTANTIATE_TEST_SUITE_P(ServeMoments, UserLastDishTest,
                         ::testing::Values(LastDishCase{0.12f, true}, LastDishCase{1.5f, false}),
                         [](const auto& info) {
                             return testsupport::CaseName(std::to_string(info.param.secondsLeftAtServe).substr(0, 4)) + "SecondsLeft";
                         });

struct LikeCase {
    float fillAtServe;
    int likes;
};

void PrintTo(const LikeCase& c, std::ostream* os) {
    *os << "served at patience " << c.fillAtServe << ": " << c.likes << " like(s)";
}

class UserLikeTest : public UserTest, public ::testing::WithParamInterface<LikeCase> {};

TEST_P(UserLikeTest, ServedAboveHalfPatienceSendsOneLike) {
    SubLevels likesLevel = LevelWith({Order({crepe})});
    likesLevel.coins = 0;
    likesLevel.thumbsUp = 5;
    Start(likesLevel);
    User* customer = WaitForOpenBox(0);
    ASSERT_NE(customer, nullptr);
    ASSERT_TRUE(RunUntil([&] { return customer->WaitingFill() <= GetParam().fillAtServe; }, 40.0f));
    world->Step(kFrame);  // the bar's look (and like) follows the fill each frame
    ASSERT_TRUE(Deliver(crepe));
    Seconds(2.5f);
    EXPECT_EQ(report.Total(&ReportRecorder::Progress::likes), GetParam().likes);
    EXPECT_EQ(report.Total(&ReportRecorder::Progress::coin), 0);  // not a coins level: no coin icon
}

INSTANTIATE_TEST_SUITE_P(Patience, UserLikeTest,
                         ::testing::Values(LikeCase{0.95f, 1}, LikeCase{0.52f, 1}, LikeCase{0.5f, 0},
                                           LikeCase{0.2f, 0}),
                         [](const auto& info) {
                             return "Patience" + testsupport::CaseName(std::to_string(info.param.fillAtServe).substr(0, 4));
                         });

TEST_F(UserTest, DishesLevelReportsOneDishPerTickedSlot) {
    SubLevels dishesLevel = LevelWith({Order({crepe, drink})});
    dishesLevel.coins = 0;
    dishesLevel.dishes = 10;
    Start(dishesLevel);
    ASSERT_NE(WaitForOpenBox(0), nullptr);
    ASSERT_TRUE(Deliver(crepe));
    ASSERT_TRUE(Deliver(drink));
    // Tick after 0.3 s, grows and shrinks in 0.6 s, the dish icon flies 0.8 s.
    Seconds(1.8f);
    EXPECT_EQ(report.Total(&ReportRecorder::Progress::dishes), 2);
}

TEST_F(UserTest, NoAngryCustomerSideTargetHoldsTheFirstCustomerAtTheCounter) {
    CustomerCounterSetup setup;
    setup.patienceSeconds = 2.0f;
    Start(LevelWith({Order({crepe}), Order({chocolate})}), setup);
    EventCounter angry;
    GameEventController::angryCustomer.Subscribe(&angry, &EventCounter::Heard);
    GameConstentController::ChanceoErnMoreCoinsBosterSideTargetActive = true;

    User* first = WaitForOpenBox(0);
    ASSERT_NE(first, nullptr);
    Seconds(2.1f);
    EXPECT_EQ(angry.raised, 1);
    EXPECT_FALSE(GameConstentController::ChanceoErnMoreCoinsBosterSideTargetActive);
    EXPECT_TRUE(first->isUserOrderBoXIsOpen);
    EXPECT_FALSE(first->isUserIsFire_Angry);
    EXPECT_EQ(report.customersCounted, 0);

    // The next customer whose patience runs out simply leaves angry.
    User* second = WaitForOpenBox(1);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !second->isUserOrderBoXIsOpen; }, 3.0f));
    EXPECT_TRUE(second->isUserIsFire_Angry);
    EXPECT_EQ(angry.raised, 1);
    EXPECT_EQ(report.customersCounted, 1);
    EXPECT_TRUE(first->isUserOrderBoXIsOpen);
}

TEST_F(UserTest, AngryInOneVisitHappyInTheNext) {
    CustomerCounterSetup setup;
    setup.patienceSeconds = 2.0f;
    setup.characters = {"ana", "ben", "kofi", "mei", "raj"};
    Start(LevelWith({Order({crepe})}), setup);
    User* customer = WaitForOpenBox(0);
    ASSERT_NE(customer, nullptr);
    ASSERT_TRUE(RunUntil([&] { return customer->isUserIsFire_Angry; }, 3.0f));
    const int firstVisit = customer->VisitNumber();
    // Wait for this character to come back for another visit and serve it in time.
    ASSERT_TRUE(RunUntil([&] { return customer->VisitNumber() > firstVisit && customer->isUserOrderBoXIsOpen; },
                         120.0f));
    EXPECT_FALSE(customer->isUserIsFire_Angry);
    EXPECT_GT(customer->WaitingFill(), 0.5f);
    // Every customer of this level wants a crepe: hand this one its own.
    ASSERT_TRUE(customer->DeliverOrderToUser(crepe, ServedDish(crepe)));
    Seconds(0.35f + 1.2f);
    EXPECT_TRUE(customer->UserAnimationList[User::HappyReaction]->ActiveSelf());
}

TEST_F(UserTest, AutoServeTakesAReadyDishItWants) {
    GameBoosterController::user_Sara_Khapla_Serving_Boost_Active_Dy = true;
    Start(LevelWith({Order({drink, crepe})}));
    engine::SceneObject* kitchen = world->CreateObject("Restaurant", world->Find("Canvas"));
    auto* restaurant = kitchen->AddComponent<RestaurantController>();
    restaurant->UserController = controller;
    engine::SceneObject* ready = ServedDish(drink, 4);
    engine::SceneObject* unwanted = ServedDish(chocolate, 4);
    restaurant->inventoryReadyforService = {unwanted->GetComponent<ClickServeItem>(),
                                            ready->GetComponent<ClickServeItem>()};
    User* customer = WaitForOpenBox(0);
    ASSERT_NE(customer, nullptr);
    // The check runs as the box opens: the drink is taken, the chocolate crepe stays.
    EXPECT_TRUE(customer->idMatch);
    EXPECT_EQ(customer->UserServeItemDetail, std::vector<const ServeItem*>{crepe});
    EXPECT_EQ(ready->Parent(), controller->parentOfServeItem.Get());
    EXPECT_NE(unwanted->Parent(), controller->parentOfServeItem.Get());
    Seconds(0.2f);
    EXPECT_EQ(customer->countList, 3);
}

// However a visit ends (served in full, or patience gone), the patience bar
// stops at once, only fades, and is hidden within its fade and for the whole
// walk out; a walking customer is drawn below every seated one.
struct VisitEndCase {
    const char* name;
    bool served;
};
void PrintTo(const VisitEndCase& c, std::ostream* os) { *os << c.name; }

class UserVisitEndTest : public UserTest, public ::testing::WithParamInterface<VisitEndCase> {};

TEST_P(UserVisitEndTest, AWalkersBarIsGoneFromTheMomentItsOrderEndsAndItWalksBehindTheSeated) {
    CustomerCounterSetup setup;
    setup.patienceSeconds = 4.0f;
    Start(LevelWith({Order({crepe}), Order({drink}), Order({crepe}), Order({drink}), Order({crepe})}), setup);
    User* customer = WaitForOpenBox(0);
    ASSERT_NE(customer, nullptr);
    ASSERT_NE(WaitForOpenBox(1), nullptr);
    engine::SceneObject* bar = customer->userWaitingBar->Object().Parent();
    ASSERT_TRUE(bar->ActiveInHierarchy());
    if (GetParam().served) {
        ASSERT_TRUE(Deliver(crepe, 12));
    }
    ASSERT_TRUE(RunUntil([&] { return customer->OrderBoxClosedThisVisit(); }, 6.0f));
    const float fillAtEnd = customer->WaitingFill();
    const double endedAt = Now();
    float alpha = customer->PatienceBarAlpha();
    bool walked = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const double since = Now() - endedAt;
            const bool shown = bar->ActiveInHierarchy();
            EXPECT_LE(customer->PatienceBarAlpha(), alpha) << "the bar only fades, at " << since << " s";
            alpha = customer->PatienceBarAlpha();
            if (shown) {
                EXPECT_LE(since, User::kBarFadeSeconds + 0.02) << "still shown";
                EXPECT_LE(customer->WaitingFill(), fillAtEnd + 1e-4f) << "refilled while shown";
            }
            if (customer->stopRoutine) {
                walked = true;
                EXPECT_FALSE(shown) << "walking with its bar";
                // Every seated customer is drawn over it.
                for (const auto& other : controller->presentUser)
                    if (other.Get() != customer && !other->stopRoutine)
                    {
                        EXPECT_GT(other->Object().SiblingIndex(), customer->Object().SiblingIndex());
                    }
            }
            return !customer->Object().ActiveSelf();
        },
        10.0f));
    EXPECT_TRUE(walked);
}

INSTANTIATE_TEST_SUITE_P(Customers, UserVisitEndTest,
                         ::testing::Values(VisitEndCase{"Served", true}, VisitEndCase{"GaveUp", false}),
                         [](const ::testing::TestParamInfo<VisitEndCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace usertest
