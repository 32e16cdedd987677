// Booster stock, activation and its take-back, the rewarded-replay grant,
// locks by the first map's level and the lock messages.
#include <array>
#include <functional>
#include <string>

#include "boosters/BoosterFixture.h"
#include "engine/platform/Random.h"

namespace boostertest {
namespace {

using Goal = InsideGameRewardOnCompletingGoals;

// Each row runs the same course on one stock: fresh amount, signed changes, then a damaged entry
// at both ends of the range. Cupcakes, for example, go 5, then 5 + 3 - 1 = 7, then -4 read as 0,
// then the largest int read as kMaxStock.
TEST_F(BoosterTest, StockStartsAsOnAFreshInstallAndTheSettersAddSignedAmounts) {
    struct Case {
        const char* name;
        std::function<int()> read;
        std::function<void(int)> add;
        const std::string& key;
        // What the getter gives before anything is stored; it is not 0 for cupcakes and candies,
        // so the later sums are written relative to it.
        int fresh;
    };
    const Case cases[] = {
        {"auto serve", [] { return GBC::AmountOfKhplaServing(); }, [](int n) { GBC::AmountOfKhplaServing(n); },
         GCC::TotalNoOfAutoServeBoost, 0},
        {"instant cook", [] { return GBC::AmountOfRepidCOok(); }, [](int n) { GBC::AmountOfRepidCOok(n); },
         GCC::TotalNoOfInstantCookBoost, 0},
        {"double coins", [] { return GBC::AmountOfTwiceCoins(); }, [](int n) { GBC::AmountOfTwiceCoins(n); },
         GCC::TotalNoOfDoubleCoinBoost, 0},
        {"combo extender", [] { return GBC::AmountErnMoreCoinsCombo(); }, [](int n) { GBC::AmountErnMoreCoinsCombo(n); },
         GCC::TotalNoOfComboExtender, 0},
        {"no burn", [] { return GBC::AmountOfFireProof(); }, [](int n) { GBC::AmountOfFireProof(n); },
         GCC::TotalNoOfNoBurnBoost, 0},
        {"more customers", [] { return GBC::AmountOfNorUserBooster(); }, [](int n) { GBC::AmountOfNorUserBooster(n); },
         GCC::TotalNoOfMoreCustomerBoost, 0},
        {"extra time", [] { return GBC::AmoutOfNorTime(); }, [](int n) { GBC::AmoutOfNorTime(n); },
         GCC::TotalNoOfExtraTimeBoost, 0},
        {"second chance", [] { return GBC::AmountOf2ndWar(); }, [](int n) { GBC::AmountOf2ndWar(n); },
         GCC::TotalNoOfSecondChanceBoost, 0},
        {"cupcakes", [] { return GBC::numberOfAvialableCakes(); }, [](int n) { GBC::numberOfAvialableCakes(n); },
         GCC::TotalNoOfCupCakes, 5},
        {"candies", [] { return GBC::AmountOfCandiesGolyAvilable(); },
         [](int n) { GBC::AmountOfCandiesGolyAvilable(n); }, GCC::TotalNoOfCandies, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a new start a row would not see its fresh amount, which has to be read before
        // the first change.
        StartOver();
        EXPECT_EQ(c.read(), c.fresh);
        // Two calls in a row tell adding from replacing: a setter that replaced would end at -1,
        // not at fresh + 2.
        c.add(3);
        c.add(-1);
        EXPECT_EQ(c.read(), c.fresh + 2);
        // The default of -100 is no valid stock, so a missing entry cannot pass for a stored one.
        EXPECT_EQ(GBM::Get_Int_PreferenceValue(c.key, -100), c.fresh + 2);  // stored, under the game's key

        // A damaged save: a negative stock reads as none and is not spent
        // below it; an absurd one reads as the most a stock holds.
        GBM::Set_Int_PreferenceValue(c.key, -4);
        EXPECT_EQ(c.read(), 0);
        c.add(-1);
        // The spend starts from the clamped 0, not from -4, and writes 0 back, so the first change
        // also repairs the entry.
        EXPECT_EQ(GBM::Get_Int_PreferenceValue(c.key, -100), 0);
        // Counts up from 0 to 2; starting from the damaged -4 would have left -2.
        c.add(2);
        EXPECT_EQ(c.read(), 2);
        // The largest int, so adding 1 to the raw value would overflow; the cap has to apply
        // before the sum.
        GBM::Set_Int_PreferenceValue(c.key, 2147483647);
        EXPECT_EQ(c.read(), GBC::kMaxStock);
        c.add(1);  // no wrap round to a negative stock
        EXPECT_EQ(c.read(), GBC::kMaxStock);
    }
}

// Gives every booster a different stock, 1 to 5, through its named setter and reads them back by
// index. Two boosters swapped in the index order would show up as swapped numbers.
TEST_F(BoosterTest, TheBoosterIndexFollowsTheCatalogueOrder) {
    GBC::AmountOfKhplaServing(1);
    GBC::AmountOfRepidCOok(2);
    GBC::AmountOfTwiceCoins(3);
    GBC::AmountErnMoreCoinsCombo(4);
    GBC::AmountOfFireProof(5);
    for (int index = 0; index < GBC::kBoosterCount; ++index) EXPECT_EQ(GBC::Stock(index), index + 1) << index;
    // Must stay in booster-index order, because the position in this array is compared with the
    // index passed to SetActive.
    const std::array<bool*, GBC::kBoosterCount> flags = {
        &GBC::user_Sara_Khapla_Serving_Boost_Active_Dy, &GBC::user_Sara_RepidCook_Booster_Active_Dy,
        &GBC::user_Sara_TwiceCoins_Booster_Active_Dy, &GBC::user_Sara_ComboWalaBooster_Booster_Active_Dy,
        &GBC::user_Sara_FireProof_Booster_Active_Dy};
    for (int index = 0; index < GBC::kBoosterCount; ++index) {
        // Flags are not cleared between rounds, so they fill up from the front: after index 2 the
        // first three are on and the last two off. That is why the check is other <= index and not
        // equality.
        GBC::SetActive(index, true);
        for (int other = 0; other < GBC::kBoosterCount; ++other)
            EXPECT_EQ(*flags[static_cast<size_t>(other)], other <= index) << index << " " << other;
    }
}

// Follows stock, daily task and achievement through one paid activation and its take-back: stock
// 2, 1, 2 and the counters 0, 1, 0. All of them have to move together, or switching on and off
// would gain or lose something.
TEST_F(BoosterTest, APaidActivationTakesOneAndCountsAndSwitchingOffUndoesExactlyThat) {
    struct Case {
        const char* name;
        int index;
        // The named entry points of this booster; the index serves for stocking and checking, so a
        // named function wired to another booster fails here.
        void (*on)();
        void (*off)();
        // False for auto serve and combo extender, which count towards none of the three goals
        // checked below; their goal is then a filler.
        bool hasGoal;
        Goal goal;
    };
    const Case cases[] = {
        {"auto serve", GBC::kAutoServe, &GBC::KhplaServingBoosterActiveKra, &GBC::DeActivateAutoServeBoost, false,
         Goal::nullAch},
        {"instant cook", GBC::kInstantCook, &GBC::RepidCook_Booster_Active_Kra, &GBC::DeActivateInstantCookBoost, true,
         Goal::UseInstantCook},
        {"double coins", GBC::kDoubleCoins, &GBC::TwiceCoinsBoosterActivekRa, &GBC::DeActivateDoubleCoinBoost, true,
         Goal::UseDoubleCoinBoost},
        {"combo extender", GBC::kComboExtender, &GBC::ChanceToErnMoreCoinsActiveKra, &GBC::DeActivateNoAngryBoost,
         false, Goal::nullAch},
        {"no burn", GBC::kNoBurn, &GBC::FireProofActiveKRA, &GBC::DeActivateNoBurnBoost, true, Goal::UseNoBurnBoost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        TodaysTask(TaskType::BoostLover);
        // Two, so that one remains after the activation and a stock emptied by mistake is told
        // from one spent correctly.
        GBC::AddStock(c.index, 2);
        c.on();
        EXPECT_TRUE(GBC::IsActive(c.index));
        EXPECT_EQ(GBC::Stock(c.index), 1);
        EXPECT_EQ(Task(TaskType::BoostLover), 1);
        // Looks at all three goals and not just the row's own, so that an activation credited to
        // the wrong achievement is caught too.
        for (Goal goal : {Goal::UseInstantCook, Goal::UseDoubleCoinBoost, Goal::UseNoBurnBoost})
            EXPECT_EQ(Achievement(goal), c.hasGoal && goal == c.goal ? 1 : 0);
        c.off();
        EXPECT_FALSE(GBC::IsActive(c.index));
        EXPECT_EQ(GBC::Stock(c.index), 2);
        EXPECT_EQ(Task(TaskType::BoostLover), 0);
        for (Goal goal : {Goal::UseInstantCook, Goal::UseDoubleCoinBoost, Goal::UseNoBurnBoost})
            EXPECT_EQ(Achievement(goal), 0);
    }
}

// One free and one paid activation are live at the same time, then each is switched off. The
// take-back has to remember per booster which one was paid for.
TEST_F(BoosterTest, TheActivationAfterARewardedReplayIsFreeAndSwitchingItOffGivesNothingBack) {
    TodaysTask(TaskType::BoostLover);
    GBC::AmountOfRepidCOok(1);
    // The pending grant is a single flag and names no booster: the next activation uses it up,
    // whichever booster that is.
    GBC::aya_Da_Booster_dy_ReplyPopUp_Na_Active_Showya_Di = true;
    GBC::KhplaServingBoosterActiveKra();  // auto serve, none owned
    EXPECT_TRUE(GBC::user_Sara_Khapla_Serving_Boost_Active_Dy);
    EXPECT_EQ(GBC::AmountOfKhplaServing(), 0);
    EXPECT_FALSE(GBC::aya_Da_Booster_dy_ReplyPopUp_Na_Active_Showya_Di);
    // The unpaid state has to outlast the activation, since the switch-off below must give no
    // stock back.
    EXPECT_FALSE(GBC::IsPaid(GBC::kAutoServe));
    // The grant covers one activation only.
    GBC::RepidCook_Booster_Active_Kra();
    EXPECT_EQ(GBC::AmountOfRepidCOok(), 0);
    // 1 and not 2: the free activation did not count towards the task, the paid one did.
    EXPECT_EQ(Task(TaskType::BoostLover), 1);

    GBC::DeActivateAutoServeBoost();
    EXPECT_FALSE(GBC::user_Sara_Khapla_Serving_Boost_Active_Dy);
    EXPECT_EQ(GBC::AmountOfKhplaServing(), 0);
    // Taking back the free booster leaves the count alone, because it never added to it.
    EXPECT_EQ(Task(TaskType::BoostLover), 1);
    GBC::DeActivateInstantCookBoost();
    EXPECT_EQ(GBC::AmountOfRepidCOok(), 1);
    EXPECT_EQ(Task(TaskType::BoostLover), 0);
}

// SetActive only raises the flag, while the activation functions also charge for it. The stock
// stays at 1 through both steps, where a refund without a payment would make it 2.
TEST_F(BoosterTest, SwitchingOnForTheNextLevelMovesNoStockAndNeitherDoesSwitchingItOffAgain) {
    GBC::AmountOfFireProof(1);
    GBC::SetActive(GBC::kNoBurn, true);
    EXPECT_TRUE(GBC::user_Sara_FireProof_Booster_Active_Dy);
    EXPECT_EQ(GBC::AmountOfFireProof(), 1);
    GBC::Deactivate(GBC::kNoBurn);  // never paid: nothing to give back
    EXPECT_EQ(GBC::AmountOfFireProof(), 1);
}

// Repeats the draw 200 times and checks that just the drawn booster is on, that the grant is
// pending, and that the following activation needs no stock.
TEST_F(BoosterTest, TheReplayGrantSwitchesOnTheDrawnBoosterForFreeInItsOwnOrder) {
    // The draw's order: 0 auto serve, 1 instant cook, 2 no burn, 3 combo extender, 4 double coins.
    const int drawToIndex[5] = {GBC::kAutoServe, GBC::kInstantCook, GBC::kNoBurn, GBC::kComboExtender,
                                GBC::kDoubleCoins};
    // A fixed seed makes the 200 draws the same on each run, so the count check at the end cannot
    // fail by chance.
    engine::Random::Seed(11);
    int seen[5] = {};
    for (int draw = 0; draw < 200; ++draw) {
        // Clears the boosters switched on by the previous round; otherwise more than one would be
        // on and the check for a single active booster would fail.
        GBC::ResetForTests();
        GBC::ActivateRandomBoost();
        // ASSERT and not EXPECT, because boostNo is used as an array index right below and a value
        // outside 0 to 4 must end the test first.
        ASSERT_GE(GBC::boostNo, 0);
        ASSERT_LT(GBC::boostNo, 5);
        ++seen[GBC::boostNo];
        EXPECT_TRUE(GBC::aya_Da_Booster_dy_ReplyPopUp_Na_Active_Showya_Di);
        for (int index = 0; index < GBC::kBoosterCount; ++index)
            EXPECT_EQ(GBC::IsActive(index), index == drawToIndex[GBC::boostNo]) << draw << " " << index;
        // The level start's activation is the free one.
        GBC::Activate(drawToIndex[GBC::boostNo]);
        // Nothing is ever stocked here, so 0 means that the activation went through on the grant
        // and did not push the stock below none.
        EXPECT_EQ(GBC::Stock(drawToIndex[GBC::boostNo]), 0);
    }
    // An even draw gives about 40 each out of 200; 20 leaves room for an uneven spread.
    for (int n : seen) EXPECT_GT(n, 20);  // every booster can be drawn
}

// The rows step through the map levels at which the locks change. Between 37 and 38 just double
// coins opens, so that pair pins its unlock level to 38 exactly.
TEST_F(BoosterTest, BoostersAreLockedBelowTheirFirstMapLevel) {
    struct Case {
        int mapLevel;
        std::array<bool, GBC::kBoosterCount> locked;  // booster-index order
    };
    const Case cases[] = {
        {1, {true, true, true, true, true}},
        {10, {true, true, true, true, false}},
        {37, {true, false, true, false, false}},
        {38, {true, false, false, false, false}},
        {41, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapLevel);
        SetMapLevel(c.mapLevel);
        for (int index = 0; index < GBC::kBoosterCount; ++index)
            EXPECT_EQ(GBC::IsLocked(index), c.locked[static_cast<size_t>(index)]) << index;
    }
}

// The breakfast house has 15 levels; a first-map level after them is named
// by its burger-shop level.
TEST_F(BoosterTest, EachLockMessageNamesTheLevelThatUnlocksTheBooster) {
    // Level 15 still belongs to the first restaurant and 16 is level 1 of the next. A booster
    // opening at map level 38 must therefore be announced as level 23 in Burger Shop.
    for (int index = 0; index < GBC::kBoosterCount; ++index) {
        SCOPED_TRACE(index);
        const int unlock = GBC::UnlockLevel(index);
        const std::string wanted = unlock > 15 ? "level " + std::to_string(unlock - 15) + " in Burger Shop"
                                               : "level " + std::to_string(unlock) + " of Breakfast";
        EXPECT_NE(GBC::DefaultLockMessage(index).find(wanted), std::string::npos) << GBC::DefaultLockMessage(index);
    }
    // Cupcakes and candies use fixed messages with the unlock level as it stands, without the
    // subtraction of 15, and with another wording for the house.
    EXPECT_NE(GBC::cupcakeLockMessage.find("level " + std::to_string(GCC::levelToUnlockCake) + " in Breakfast House"),
              std::string::npos);
    EXPECT_NE(GBC::candyLockMessage.find("level " + std::to_string(GCC::levelToUnlockCandiSweet) + " in Breakfast House"),
              std::string::npos);
}

// Mixes two paid boosters with one that was merely switched on. Both stocks of 1 were spent on
// activation and must stay at 0 after the reset.
TEST_F(BoosterTest, ResettingSwitchesEveryBoosterOffWithoutGivingAnythingBack) {
    GBC::AmountOfTwiceCoins(1);
    GBC::AmountOfFireProof(1);
    GBC::TwiceCoinsBoosterActivekRa();
    GBC::FireProofActiveKRA();
    GBC::SetActive(GBC::kComboExtender, true);
    GBC::ResetActiveBooster();
    for (int index = 0; index < GBC::kBoosterCount; ++index) EXPECT_FALSE(GBC::IsActive(index)) << index;
    EXPECT_EQ(GBC::AmountOfTwiceCoins(), 0);
    EXPECT_EQ(GBC::AmountOfFireProof(), 0);
    // Nothing paid is left to give back either.
    GBC::DeActivateDoubleCoinBoost();
    // The reset has to forget the payment along with the flag; a payment still remembered would
    // bring this back to 1.
    EXPECT_EQ(GBC::AmountOfTwiceCoins(), 0);
}

// Valid indexes run from 0 to 4, so 5, 7 and 9 lie above and -1 below. Changes are logged and
// dropped, while reads answer 0 or false.
TEST_F(BoosterTest, AnUnknownBoosterIndexLogsAndChangesNothing) {
    engine::Log::Capture log;
    GBC::AddStock(5, 3);
    GBC::Activate(-1);
    EXPECT_EQ(GBC::Stock(7), 0);
    EXPECT_FALSE(GBC::IsActive(9));
    EXPECT_TRUE(log.Contains("no booster with index 5"));
    EXPECT_TRUE(log.Contains("no booster with index -1"));
    for (int index = 0; index < GBC::kBoosterCount; ++index) {
        EXPECT_EQ(GBC::Stock(index), 0);
        EXPECT_FALSE(GBC::IsActive(index));
    }
}

// Both scenes create a controller of their own, so loading the second brings a rival copy, and the
// first must stay the instance.
TEST_F(BoosterTest, TheInventoryIsOneObjectThatOutlivesItsScene) {
    world->RegisterScene("A", [](engine::Scene&) {
        engine::Engine::Current().CreateObject("GameBoosterController")->AddComponent<GameBoosterController>();
    });
    world->RegisterScene("B", [](engine::Scene&) {
        engine::Engine::Current().CreateObject("GameBoosterController")->AddComponent<GameBoosterController>();
    });
    ASSERT_TRUE(world->LoadSceneNow("A"));
    GameBoosterController* first = GBC::instance;
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(world->LoadSceneNow("B"));
    // Runs a frame after the load, so the second copy has had its turn before the instance is
    // compared.
    world->Step(1.0f / 60.0f);
    EXPECT_EQ(GBC::instance, first);
    EXPECT_TRUE(first->Object().IsPersistent());
    // Destroys the controller together with its world. The static pointer must be cleared then, or
    // it would point to a dead object; first must not be used after this line.
    world.reset();
    EXPECT_EQ(GBC::instance, nullptr);
}

}  // namespace
}  // namespace boostertest
