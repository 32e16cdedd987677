// The coffee machines: making runs, cups on their own holders, serving,
// boosters and dropped requests.
#include "kitchen/KitchenFixture.h"

namespace kitchentest {
namespace {

using CoffeeTest = KitchenTest;

// Length in seconds of a run without a booster. Tests that just need a finished cup wait half a
// second longer.
constexpr float kCoffee = 5.0f;

// Finds the first live cup among the holder's direct children, or null. Destroyed cups are skipped
// because they may still be listed as children. The timing tests wait for this to stop returning
// null.
Restaurant1_Drink* CupOn(const Restuarant1_DrinkeHolder* holder) {
    for (const auto& child : holder->Object().Children())
        if (auto* cup = child->GetComponent<Restaurant1_Drink>(); cup && !cup->IsDestroyed()) return cup;
    return nullptr;
}

TEST_F(CoffeeTest, CoffeeIsMadeInFiveSecondsAndWaitsOnItsHolder) {
    Open();
    Restaurant1_DrinkMaker* machine = kitchen.coffeeMachines[0];
    Restuarant1_DrinkeHolder* holder = kitchen.cupHolders[0];
    Frame();  // the machine starts its first run when it first runs
    EXPECT_TRUE(machine->isMachineIsStart);
    EXPECT_TRUE(machine->durationTimer->ActiveSelf());
    EXPECT_TRUE(machine->jucieAnimationParticals->ActiveSelf());

    // The limit is twice the expected time, so a machine that makes no cup fails the check below
    // instead of stalling the test.
    const float made = SecondsUntil([holder] { return CupOn(holder) != nullptr; }, 10.0f);
    EXPECT_NEAR(made, kCoffee, 0.05f);
    // The machine rests while its cup waits: flag, timer and particles all go off together, and it
    // takes a serving to start the next run.
    EXPECT_FALSE(machine->isMachineIsStart);
    EXPECT_FALSE(machine->durationTimer->ActiveSelf());
    EXPECT_FALSE(machine->jucieAnimationParticals->ActiveSelf());

    Restaurant1_Drink* cup = CupOn(holder);
    ASSERT_NE(cup, nullptr);
    EXPECT_TRUE(cup->isPlacedOnHolder);
    EXPECT_EQ(cup->holderOfItem.Get(), holder);
    EXPECT_FALSE(holder->isHolderFree);
    EXPECT_TRUE(Listed(cup));
    EXPECT_EQ(cup->thisItemImage->sprite, "breakfast/cup_full_0");
    EXPECT_EQ(cup->itemCost, 3);
    // The cup belongs to the holder before it has reached it. Its position is compared after a
    // pause that leaves time for the move.
    Seconds(0.35f);
    EXPECT_EQ(cup->Object().WorldPosition(), holder->Object().WorldPosition());

    // Served by a tap: the holder frees and the machine starts again.
    customers->orders = {Dish("drink")};
    Tap(cup);
    ASSERT_EQ(customers->delivered.size(), 1u);
    EXPECT_EQ(customers->delivered[0].dish, Dish("drink"));
    EXPECT_EQ(customers->delivered[0].counter, InsideGameRewardOnCompletingGoals::ServeCoffee);
    // The holder is freed and the next run begins with the tap itself, not when the cup reaches
    // the customer.
    EXPECT_TRUE(holder->isHolderFree);
    EXPECT_FALSE(Listed(cup));
    EXPECT_TRUE(machine->isMachineIsStart);
    // The served cup must no longer be found on the holder, or this would return about 0 instead
    // of a full run.
    const float again = SecondsUntil([holder] { return CupOn(holder) != nullptr; }, 10.0f);
    EXPECT_NEAR(again, kCoffee, 0.05f);
}

TEST_F(CoffeeTest, CupNobodyOrderedStaysOnItsHolder) {
    Open();
    Seconds(kCoffee + 0.5f);
    Restaurant1_Drink* cup = CupOn(kitchen.cupHolders[0]);
    ASSERT_NE(cup, nullptr);
    Tap(cup);
    // One offer shows that the tap did reach the customers and was turned down, rather than being
    // ignored by the cup.
    EXPECT_EQ(customers->offers, 1);
    EXPECT_TRUE(cup->isPlacedOnHolder);
    EXPECT_FALSE(kitchen.cupHolders[0]->isHolderFree);
    EXPECT_FALSE(kitchen.coffeeMachines[0]->isMachineIsStart) << "no new run until a cup is served";
}

TEST_F(CoffeeTest, SecondMachineAndItsHolderOpenWithTheMachineUpgradeAndEachKeepsItsOwnCups) {
    Open();
    Frame();
    EXPECT_FALSE(kitchen.coffeeMachines[1]->Object().ActiveSelf());
    EXPECT_FALSE(kitchen.cupHolders[1]->isHolderUnlock);
    // The fixture is restarted by hand so that one test can look at both levels. The upgrade has
    // to be set before Open, hence the fresh start.
    TearDown();
    SetUp();
    SetUpgrade(GameConstentController::Rest1_CoffeeMachineUpgrade, 2);
    Open();
    Frame();
    ASSERT_TRUE(kitchen.coffeeMachines[1]->Object().ActiveSelf());
    EXPECT_TRUE(kitchen.cupHolders[1]->isHolderUnlock);
    EXPECT_EQ(kitchen.coffeeMachines[1]->thisItemImage->sprite, "breakfast/coffee_machine_2");
    Seconds(kCoffee + 0.5f);
    for (size_t i = 0; i < 2; ++i) {
        Restaurant1_Drink* cup = CupOn(kitchen.cupHolders[i]);
        ASSERT_NE(cup, nullptr) << i;
        // The maker ties the cup to its machine, and the single child below rules out both cups
        // having gone to the same holder.
        EXPECT_EQ(cup->itemMaker.Get(), kitchen.coffeeMachines[i]);
        EXPECT_EQ(kitchen.cupHolders[i]->Object().ChildCount(), 1u);
    }
}

TEST_F(CoffeeTest, CupWithoutItsBoundHolderIsDestroyed) {
    Open();
    Frame();
    // The binding is cut on the machine's template while the first run is already under way. The
    // cup that comes out of that run then has no holder to go to.
    kitchen.coffeeMachines[0]->readyMadeServeItem->holderOfItem = nullptr;
    Seconds(kCoffee + 0.5f);
    EXPECT_EQ(CupOn(kitchen.cupHolders[0]), nullptr);
    // Looking at the holder alone would miss a cup left elsewhere in the scene; the count by name
    // covers that.
    EXPECT_EQ(CountNamed("CupTemplate"), 2) << "only the two machines' templates";
    EXPECT_FALSE(kitchen.coffeeMachines[0]->isMachineIsStart);
}

TEST_F(CoffeeTest, InstantCookMakesCoffeeInAFifthOfASecond) {
    GameBoosterController::user_Sara_RepidCook_Booster_Active_Dy = true;
    Open();
    const float made = SecondsUntil([this] { return CupOn(kitchen.cupHolders[0]) != nullptr; }, 5.0f);
    EXPECT_NEAR(made, 0.2f, 0.05f);
}

// Asked again 2 s into a run, the machine should need 3 s more. A restart would make that 5 s. The
// later wait of 6 s is longer than a whole run, so a queued request would have shown itself.
TEST_F(CoffeeTest, AskingABusyMachineForARunIsDropped) {
    Open();
    Frame();
    Restaurant1_DrinkMaker* machine = kitchen.coffeeMachines[0];
    Seconds(2.0f);
    machine->DoStartMakingItems();
    const float made = SecondsUntil([this] { return CupOn(kitchen.cupHolders[0]) != nullptr; }, 10.0f);
    EXPECT_NEAR(made, kCoffee - 2.0f, 0.1f) << "the first run was not restarted";
    Seconds(kCoffee + 1.0f);
    EXPECT_FALSE(machine->isMachineIsStart) << "and nothing was queued";
    EXPECT_EQ(kitchen.cupHolders[0]->Object().ChildCount(), 1u);
}

// The wait ends as soon as the cup is on its holder, when nothing may have been sold yet. 0.12 s
// is just past the delay of a tenth.
TEST_F(CoffeeTest, AutoServeOffersACupOnceATenthAfterItLands) {
    GameBoosterController::user_Sara_Khapla_Serving_Boost_Active_Dy = true;
    Open();
    customers->orders = {Dish("drink")};
    SecondsUntil([this] { return CupOn(kitchen.cupHolders[0]) != nullptr; }, 10.0f);
    ASSERT_NE(CupOn(kitchen.cupHolders[0]), nullptr);
    EXPECT_TRUE(customers->delivered.empty());
    Seconds(0.12f);
    ASSERT_EQ(customers->delivered.size(), 1u);
    EXPECT_TRUE(kitchen.cupHolders[0]->isHolderFree);
}

TEST_F(CoffeeTest, ServedCupCannotBeServedAgainOnItsWay) {
    Open();
    Seconds(kCoffee + 0.5f);
    Restaurant1_Drink* cup = CupOn(kitchen.cupHolders[0]);
    ASSERT_NE(cup, nullptr);
    // Puts the cup into its served state without a customer. The order is set afterwards, so a
    // wrong second offer would find a taker.
    cup->ItemServeActions();
    EXPECT_FALSE(cup->isPlacedOnHolder);
    EXPECT_FALSE(cup->thisItemImage->raycastTarget);
    customers->orders = {Dish("drink")};
    // OnTap is called directly because the image no longer takes taps. This shows that the cup
    // itself refuses too, and does not rely on the image alone.
    cup->OnTap();
    EXPECT_EQ(customers->offers, 0);
}

TEST_F(CoffeeTest, CupLooksFollowTheCoffeeUpgrade) {
    SetUpgrade(GameConstentController::Rest1_CoffeeUpgrade, 1);
    Open();
    // The machine holds its template through a more general type, and the cast is needed to reach
    // the cup's own images.
    auto* cup = dynamic_cast<Restaurant1_Drink*>(kitchen.coffeeMachines[0]->readyMadeServeItem.Get());
    ASSERT_NE(cup, nullptr);
    // The looks are read after a frame has run. Level 1 shows as the ending _1 in all four sprite
    // names; without the upgrade the full cup is cup_full_0.
    Frame();
    EXPECT_EQ(cup->advanceNumber, 1);
    EXPECT_EQ(cup->thisItemImage->sprite, "breakfast/cup_front_1");
    EXPECT_EQ(cup->cofeeGlassBackSideImage->sprite, "breakfast/cup_back_1");
    EXPECT_EQ(cup->itemFillImage->sprite, "breakfast/cup_fill_1");
    EXPECT_EQ(cup->itemSpriteOnHolder, "breakfast/cup_full_1");
}

}  // namespace
}  // namespace kitchentest
