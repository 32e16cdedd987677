// Toasters: cooking, heating, burning, the flame, boosters, unlocks, the
// order of preference and the second chance.
#include "kitchen/KitchenFixture.h"

namespace kitchentest {
namespace {

using StoveTest = KitchenTest;

// Follows one crepe through arriving, cooking, heating and burning, then burns a second one to
// show that the side target breaks once.
TEST_F(StoveTest, CrepeCooksOnTheFirstToasterAndBurnsFifteenSecondsAfterwards) {
    // This flag arms the side target. The first burn raises itemBurn and clears the flag, which is
    // why the second burn leaves the count at 1.
    GameConstentController::fireProofSideTargetActive = true;
    EventCounter burns;
    GameEventController::itemBurn.Subscribe(&burns, &EventCounter::Count);
    Open();
    Restuarant1_CrapeStove* toaster = kitchen.toasters[0];

    CookingItem* crape = TapCrape();
    ASSERT_NE(crape, nullptr);
    EXPECT_EQ(crape->itemStove.Get(), toaster);
    EXPECT_FALSE(crape->isUnCook);
    EXPECT_FALSE(crape->thisItemImage->raycastTarget) << "a cooking crepe takes no taps";
    EXPECT_EQ(crape->thisItemImage->sprite, "breakfast/crepe_raw_0");
    EXPECT_TRUE(kitchen.crapeSource->isUnCook) << "the source stays a source";

    // Measured from the tap, so the crepe's way to the toaster is part of it: the cooking time
    // starts on arrival.
    const float cooked = SecondsUntil([crape] { return crape->isCooked; }, 10.0f);
    EXPECT_NEAR(cooked, kArrival + kCook, 0.05f);
    EXPECT_EQ(crape->thisItemImage->sprite, "breakfast/crepe_cooked_0");
    EXPECT_TRUE(crape->thisItemImage->raycastTarget);
    // The same timer object serves both phases. Its fill and its back change sprites when cooking
    // ends and heating begins.
    EXPECT_EQ(toaster->timerFillViewImg->sprite, "kitchen/timer_fill_burning");
    EXPECT_EQ(toaster->timer->GetComponent<engine::Image>()->sprite, "kitchen/timer_back_burning");

    // The flame comes once the burning timer is past 0.7.
    Seconds(0.6f * kBurn);
    // Read at 0.6 of the burning time, then at 0.8, on either side of the 0.7 mark. With the
    // fifteen seconds of the test's name that is 9 s and 12 s around 10.5 s.
    EXPECT_FALSE(toaster->cookingClockFlame->ActiveSelf());
    Seconds(0.2f * kBurn);
    EXPECT_TRUE(toaster->cookingClockFlame->ActiveSelf());

    // This wait starts at the 0.8 mark, so it covers just the last fifth. The part already spent
    // is added back before comparing with the full burning time.
    const float burnt = SecondsUntil([crape] { return crape->isBurn; }, kBurn);
    EXPECT_NEAR(0.8f * kBurn + burnt, kBurn, 0.05f);
    EXPECT_FALSE(crape->isCooked);
    EXPECT_EQ(crape->thisItemImage->sprite, "breakfast/crepe_burnt_0");
    EXPECT_FALSE(toaster->timer->ActiveSelf());
    EXPECT_FALSE(toaster->cookingClockFlame->ActiveSelf());
    // Effect 0 runs while the crepe cooks and effect 1 shows once it is burnt. They must swap, not
    // overlap.
    EXPECT_FALSE(toaster->cookingEffect[0]->ActiveSelf());
    EXPECT_TRUE(toaster->cookingEffect[1]->ActiveSelf());
    EXPECT_EQ(burns.count, 1);
    EXPECT_FALSE(GameConstentController::fireProofSideTargetActive);

    // A second burn in the same level breaks nothing more.
    Tap(crape);  // burnt: thrown away, toaster freed
    EXPECT_TRUE(toaster->isOvenIsEmpty);
    CookingItem* second = TapCrape();
    ASSERT_NE(second, nullptr);
    // The limit is the whole path of a crepe, arrival, cooking and burning, plus a second to
    // spare.
    SecondsUntil([second] { return second->isBurn; }, kArrival + kCook + kBurn + 1.0f);
    EXPECT_TRUE(second->isBurn);
    EXPECT_EQ(burns.count, 1);
}

// The crepe does burn here, so a count of 0 comes from the unset flag and not from a burn that did
// not happen.
TEST_F(StoveTest, BurningRaisesNothingWhenNoBurnTargetIsArmed) {
    EventCounter burns;
    GameEventController::itemBurn.Subscribe(&burns, &EventCounter::Count);
    Open();
    CookingItem* crape = TapCrape();
    ASSERT_NE(crape, nullptr);
    SecondsUntil([crape] { return crape->isBurn; }, kArrival + kCook + kBurn + 1.0f);
    EXPECT_TRUE(crape->isBurn);
    EXPECT_EQ(burns.count, 0);
}

TEST_F(StoveTest, InstantCookTakesAFifthOfASecondAndTheCrepeStillBurnsOnTime) {
    GameBoosterController::user_Sara_RepidCook_Booster_Active_Dy = true;
    Open();
    CookingItem* crape = TapCrape();
    ASSERT_NE(crape, nullptr);
    const float cooked = SecondsUntil([crape] { return crape->isCooked; }, 5.0f);
    EXPECT_NEAR(cooked, kArrival + 0.2f, 0.05f);
    // The booster shortens the toaster's own cooking time. The burning time is left alone, so the
    // crepe still has the full kBurn after it is cooked.
    EXPECT_FLOAT_EQ(kitchen.toasters[0]->CookingDuration, 0.2f);
    const float burnt = SecondsUntil([crape] { return crape->isBurn; }, 20.0f);
    EXPECT_NEAR(burnt, kBurn, 0.05f);
}

// Two separate reasons for a crepe not to burn. Each row turns on one of them, so neither can hide
// a fault in the other.
struct NeverBurnCase {
    const char* name;
    bool noBurnBooster;
    bool guidanceLevel;
};

void PrintTo(const NeverBurnCase& c, std::ostream* os) { *os << c.name; }

class NeverBurnTest : public KitchenTest, public ::testing::WithParamInterface<NeverBurnCase> {};

TEST_P(NeverBurnTest, CookedCrepeStaysCookedAndTheTimerIsHidden) {
    GameBoosterController::user_Sara_FireProof_Booster_Active_Dy = GetParam().noBurnBooster;
    Open();
    if (GetParam().guidanceLevel) {
        // Added after Open, so the guidance level has to be noticed while the kitchen runs and not
        // just when it is set up.
        auto* guidance = kitchen.root->AddComponent<RestaurantTutorials>();
        guidance->isGuidnessLevel = true;
    }
    CookingItem* crape = TapCrape();
    ASSERT_NE(crape, nullptr);
    SecondsUntil([crape] { return crape->isCooked; }, 10.0f);
    ASSERT_TRUE(crape->isCooked);
    EXPECT_FALSE(kitchen.toasters[0]->timer->ActiveSelf());
    // Three times the burning time, so a burn that was merely delayed would show as well.
    Seconds(3.0f * kBurn);
    EXPECT_TRUE(crape->isCooked);
    EXPECT_FALSE(crape->isBurn);
    EXPECT_EQ(crape->thisItemImage->sprite, "breakfast/crepe_cooked_0");
}

INSTANTIATE_TEST_SUITE_P(Cases, NeverBurnTest,
                         ::testing::Values(NeverBurnCase{"NoBurnBooster", true, false},
                                           NeverBurnCase{"GuidanceLevel", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoveTest, CrepeTakenToAPlateJustBeforeItBurnsNeverBurns) {
    GameConstentController::fireProofSideTargetActive = true;
    EventCounter burns;
    GameEventController::itemBurn.Subscribe(&burns, &EventCounter::Count);
    Open();
    Restuarant1_CrapeStove* toaster = kitchen.toasters[0];
    CookingItem* crape = TapCrape();
    ASSERT_NE(crape, nullptr);
    SecondsUntil([crape] { return crape->isCooked; }, 10.0f);
    // Stops 0.1 s short of burning. The flame checked next proves that the timer really is in its
    // last stretch.
    Seconds(kBurn - 0.1f);
    ASSERT_TRUE(toaster->cookingClockFlame->ActiveSelf());
    ASSERT_FALSE(crape->isBurn);

    Tap(crape);
    EXPECT_TRUE(crape->Owner()->IsDescendantOf(kitchen.crapePlates[0]->Owner()));
    EXPECT_TRUE(toaster->isOvenIsEmpty);
    EXPECT_FALSE(toaster->timer->ActiveSelf());
    EXPECT_FALSE(toaster->cookingClockFlame->ActiveSelf());
    EXPECT_FALSE(toaster->cookingEffect[0]->ActiveSelf());
    // Far longer than the 0.1 s that was left: a timer still running for this crepe would burn it
    // on the plate, raise itemBurn and change its sprite.
    Seconds(2.0f);
    EXPECT_FALSE(crape->isBurn);
    EXPECT_EQ(crape->thisItemImage->sprite, "breakfast/crepe_plate_0");
    EXPECT_EQ(burns.count, 0);
}

TEST_F(StoveTest, LockedToasterIsHiddenAndNeverReceivesACrepeEvenWhenFirstInTheList) {
    Open();
    Restuarant1_CrapeStove* locked = kitchen.toasters[1];
    EXPECT_FALSE(locked->isOvenIsUnlock);
    EXPECT_FALSE(locked->Object().ActiveSelf());
    // The locked toaster is empty, so a search that asked just for the first empty one would now
    // pick it. With the swap the lock itself has to be checked.
    std::swap(kitchen.stoves->Stove[0], kitchen.stoves->Stove[1]);

    CookingItem* first = TapCrape();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->itemStove.Get(), kitchen.toasters[0]);
    // The only usable toaster is busy: the next crepe vanishes.
    EXPECT_EQ(TapCrape(), nullptr);
    // Gives the crepe that found no toaster a frame to disappear. A copy keeps the name of its
    // source, so one left behind would make the count three.
    Frame();
    EXPECT_EQ(CountNamed("CrapeSource"), 2) << "the source and the one crepe on the toaster";
    EXPECT_TRUE(locked->isOvenIsEmpty);
}

// One upgrade drives both toasters: level 2 unlocks the second and gives the two of them the
// sprite ending in _2.
TEST_F(StoveTest, ToasterLevelComesFromItsUpgradeAndTheSecondToasterOpensAtLevelTwo) {
    SetUpgrade(GameConstentController::Rest1_ToastMachineUpgrade, 2);
    Open();
    for (auto* toaster : kitchen.toasters) {
        EXPECT_TRUE(toaster->isOvenIsUnlock) << toaster->Object().name;
        EXPECT_TRUE(toaster->Object().ActiveSelf());
        EXPECT_EQ(toaster->ovenViewImage->sprite, "breakfast/toaster_2");
    }
}

TEST_F(StoveTest, ToasterBeforeItsLevelIsHiddenWhateverItsUpgrade) {
    SetUpgrade(GameConstentController::Rest1_ToastMachineUpgrade, 2);
    // Opened at 0, before the toasters are due. The upgrade alone would unlock both, as the test
    // above shows, so the level has to win over it.
    Open(0);
    for (auto* toaster : kitchen.toasters) {
        EXPECT_FALSE(toaster->Object().ActiveSelf());
        EXPECT_FALSE(toaster->isOvenIsUnlock);
    }
}

TEST_F(StoveTest, FirstFreeToasterInListOrderTakesTheNextCrepe) {
    SetUpgrade(GameConstentController::Rest1_ToastMachineUpgrade, 2);
    Open();
    CookingItem* a = TapCrape();
    CookingItem* b = TapCrape();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->itemStove.Get(), kitchen.toasters[0]);
    EXPECT_EQ(b->itemStove.Get(), kitchen.toasters[1]);
    EXPECT_EQ(TapCrape(), nullptr) << "both toasters busy";

    SecondsUntil([a] { return a->isCooked; }, 10.0f);
    Tap(a);
    ASSERT_TRUE(kitchen.toasters[0]->isOvenIsEmpty);
    // The second toaster still holds its crepe. The first one is free again and must be found by
    // starting from the head of the list.
    CookingItem* c = TapCrape();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->itemStove.Get(), kitchen.toasters[0]);
}

TEST_F(StoveTest, SecondChanceClearsCookedAndBurntCrepesAndLeavesACookingOne) {
    SetUpgrade(GameConstentController::Rest1_ToastMachineUpgrade, 2);
    Open();
    CookingItem* cooked = TapCrape();
    ASSERT_NE(cooked, nullptr);
    SecondsUntil([cooked] { return cooked->isCooked; }, 10.0f);
    // The cooked crepe still occupies the first toaster, so this one goes to the second. That
    // gives one toaster to be cleared and one to be left alone.
    CookingItem* cooking = TapCrape();
    ASSERT_NE(cooking, nullptr);
    Seconds(1.0f);
    ASSERT_FALSE(cooking->isCooked);

    // The cooked crepe is destroyed and its timer stopped, so that the emptied toaster does not go
    // on heating. The other crepe keeps its toaster and timer, and the wait further down shows
    // that it still finishes.
    customers->ResettingAllRestStoveDuringSecondChance();
    EXPECT_TRUE(cooked->IsDestroyed());
    EXPECT_TRUE(kitchen.toasters[0]->isOvenIsEmpty);
    EXPECT_FALSE(kitchen.toasters[0]->timer->ActiveSelf());
    EXPECT_FALSE(kitchen.toasters[0]->IsTimerRunning());
    EXPECT_FALSE(cooking->IsDestroyed());
    EXPECT_FALSE(kitchen.toasters[1]->isOvenIsEmpty);
    EXPECT_TRUE(kitchen.toasters[1]->timer->ActiveSelf());

    SecondsUntil([cooking] { return cooking->isCooked; }, 10.0f);
    EXPECT_TRUE(cooking->isCooked);

    // A burnt crepe goes too.
    SecondsUntil([cooking] { return cooking->isBurn; }, 20.0f);
    ASSERT_TRUE(cooking->isBurn);
    customers->ResettingAllRestStoveDuringSecondChance();
    EXPECT_TRUE(cooking->IsDestroyed());
    EXPECT_TRUE(kitchen.toasters[1]->isOvenIsEmpty);
    EXPECT_FALSE(kitchen.toasters[1]->cookingEffect[1]->ActiveSelf());
}

// The crepe is destroyed and the toaster freed by the tap itself. What flies to the bin is a copy,
// so a new crepe need not wait for it to land.
TEST_F(StoveTest, TappingABurntCrepeThrowsItInTheBinAndFreesTheToaster) {
    GameConstentController::dontTreshItemIfSideIsActive = true;
    EventCounter trashed;
    GameEventController::trashItem.Subscribe(&trashed, &EventCounter::Count);
    Open();
    CookingItem* crape = TapCrape();
    ASSERT_NE(crape, nullptr);
    SecondsUntil([crape] { return crape->isBurn; }, 25.0f);
    ASSERT_TRUE(crape->isBurn);

    Tap(crape);
    EXPECT_TRUE(crape->IsDestroyed());
    EXPECT_TRUE(kitchen.toasters[0]->isOvenIsEmpty);
    EXPECT_FALSE(kitchen.toasters[0]->cookingEffect[1]->ActiveSelf());
    engine::SceneObject* bin = kitchen.bin->disBin.Get();
    ASSERT_EQ(bin->ChildCount(), 1u) << "a copy flies into the bin";
    // Nothing is counted while the copy is still in the air. After 0.4 s it has landed and gone,
    // and the event has been raised once.
    EXPECT_EQ(trashed.count, 0) << "the side target breaks when the copy lands";
    Seconds(0.4f);
    EXPECT_EQ(bin->ChildCount(), 0u);
    EXPECT_EQ(trashed.count, 1);
}

TEST_F(StoveTest, CookingCrepeIgnoresTaps) {
    Open();
    CookingItem* crape = TapCrape();
    ASSERT_NE(crape, nullptr);
    Seconds(1.0f);
    // Sent while the crepe is still cooking. It must change nothing: not the state, not the
    // toaster, and no plate may receive the crepe.
    world->TapObject(crape->Owner());
    EXPECT_FALSE(crape->isCooked);
    EXPECT_EQ(crape->itemStove.Get(), kitchen.toasters[0]);
    EXPECT_EQ(kitchen.crapePlates[0]->platesProdcuctList.size(), 0u);
}

TEST_F(StoveTest, TimerFillsLinearlyWhileCooking) {
    Open();
    CookingItem* crape = TapCrape();
    ASSERT_NE(crape, nullptr);
    // The way to the toaster is added because the timer starts on arrival. Half the cooking time
    // later the fill should stand at 0.5, still with the cooking sprite.
    Seconds(kArrival + kCook / 2.0f);
    EXPECT_NEAR(kitchen.toasters[0]->timerFillViewImg->fillAmount, 0.5f, 0.02f);
    EXPECT_EQ(kitchen.toasters[0]->timerFillViewImg->sprite, "kitchen/timer_fill_cooking");
    EXPECT_TRUE(kitchen.toasters[0]->cookingEffect[0]->ActiveSelf());
}

}  // namespace
}  // namespace kitchentest
