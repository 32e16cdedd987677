// Each goal's counter is raised by the game event it stands for: a combo chain
// of three, four, five deliveries; a customer paid; a like sent. The dishes'
// goals are read in ComboByHandTest and UserControllerTest, the boosters', the second
// chance offers', the cupcake's and the days played are read in the tests of
// those parts (GameBoosterControllerTest, OutcomeOfferTest, UserControllerTest,
// ProgressStoreTest).
#include <string>
#include <vector>

#include "achievements/GameGoals.h"
#include "level/UserFixture.h"
#include "model/GameKeys.h"
#include "support/CaseName.h"

namespace {

using Kind = InsideGameRewardOnCompletingGoals;

int Counter(Kind kind) { return GameBusinessModel::Get_Int_PreferenceValue(GameKeys::AchievementKey(kind), 0); }

// ---------------------------------------------------------------------------
// Combo chains

struct ChainCase {
    const char* name;
    std::vector<float> gaps;  // seconds between one delivery and the next
    int three, four, five;
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class ComboGoalTest : public usertest::UserTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ComboGoalTest, EachRungOfTheChainRaisesItsGoalOnce) {
    const ChainCase& c = GetParam();
    Start(usertest::LevelWith({usertest::Order({crepe})}));
    controller->ComboStep(nullptr);
    for (float gap : c.gaps) {
        Seconds(gap);
        controller->ComboStep(nullptr);
    }
    EXPECT_EQ(Counter(Kind::AchThreeCombo), c.three);
    EXPECT_EQ(Counter(Kind::AchFourCombo), c.four);
    EXPECT_EQ(Counter(Kind::AchFiveCombo), c.five);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, ComboGoalTest,
    ::testing::Values(ChainCase{"TwoDeliveries", {1.0f}, 0, 0, 0},
                      ChainCase{"ThreeDeliveries", {1.0f, 1.0f}, 1, 0, 0},
                      ChainCase{"FourDeliveries", {1.0f, 1.0f, 1.0f}, 1, 1, 0},
                      ChainCase{"FiveDeliveries", {1.0f, 1.0f, 1.0f, 1.0f}, 1, 1, 1},
                      ChainCase{"ClockRunsOutAfterTwo", {1.0f, 2.5f, 1.0f}, 0, 0, 0},
                      ChainCase{"TwoThreeChains", {1.0f, 1.0f, 2.5f, 1.0f, 1.0f}, 2, 0, 0},
                      ChainCase{"AFreshChainAfterFive", {1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 1.0f, 1.0f}, 2, 1, 1}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return testsupport::CaseName(info.param.name); });

// ---------------------------------------------------------------------------
// Customers paid and likes

struct CustomerCase {
    const char* name;
    bool likesLevel;
    float patienceFill;  // the bar when the last dish is handed over
    int hearts;
};

void PrintTo(const CustomerCase& c, std::ostream* os) { *os << c.name; }

class CustomerGoalTest : public usertest::UserTest, public ::testing::WithParamInterface<CustomerCase> {};

TEST_P(CustomerGoalTest, ACustomerServedInFullCountsOnceAndALikeCountsAHeart) {
    const CustomerCase& c = GetParam();
    SubLevels chosen = usertest::LevelWith({usertest::Order({crepe, drink})});
    chosen.thumbsUp = c.likesLevel ? 5 : 0;
    chosen.coins = c.likesLevel ? 0 : 50;
    Start(chosen);
    User* customer = WaitForOpenBox(0);
    ASSERT_NE(customer, nullptr);

    ASSERT_TRUE(Deliver(crepe));
    Seconds(1.0f);
    EXPECT_EQ(Counter(Kind::ServeCustomer), 0) << "a dish is still missing";
    customer->userWaitingBar->fillAmount = c.patienceFill;
    customer->InitiateUserWaitTimerOnRest(60.0f);
    world->Step(kFrame);
    ASSERT_TRUE(Deliver(drink));
    Seconds(1.0f);
    EXPECT_EQ(Counter(Kind::ServeCustomer), 1);
    EXPECT_EQ(Counter(Kind::AchHearts), c.hearts);
}

INSTANTIATE_TEST_SUITE_P(
    Customers, CustomerGoalTest,
    ::testing::Values(CustomerCase{"HappyInALikesLevel", true, 0.9f, 1},
                      CustomerCase{"HalfPatienceInALikesLevel", true, 0.45f, 0},
                      CustomerCase{"HappyInACoinsLevel", false, 0.9f, 0}),
    [](const ::testing::TestParamInfo<CustomerCase>& info) { return testsupport::CaseName(info.param.name); });

}  // namespace
