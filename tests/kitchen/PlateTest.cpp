// Plates: recipe comparison, serving, the ready list, auto serve and the
// multi-tap discard.
#include "kitchen/KitchenFixture.h"

namespace kitchentest {
namespace {

// One row of the comparison table: two lists of titles and whether they should count as the same
// dish. The lists are plain strings, so no kitchen or plate has to exist.
struct ComparatorCase {
    std::vector<std::string> recipe;
    std::vector<std::string> contents;
    bool match;
};

// The rows are picked so that a simpler comparison fails somewhere. {"A", "B"} against {"A", "C"}
// defeats one that looks at sizes alone, and {"A"} against {"A", "B"} defeats one that checks just
// that the recipe's titles are present. Two empty lists are a match.
TEST(PlateIDComparator, SameTitlesInAnyOrderAndNothingElse) {
    const ComparatorCase cases[] = {
        {{"A"}, {"A"}, true},
        {{"A", "B"}, {"B", "A"}, true},
        {{"A", "B", "C"}, {"C", "A", "B"}, true},
        {{"A", "B"}, {"A"}, false},
        {{"A"}, {"A", "B"}, false},
        {{"A", "B"}, {"A", "C"}, false},
        {{}, {}, true},
        {{"A"}, {}, false},
    };
    // EXPECT lets the loop go on after a wrong row. The rows have no names, so both lists are
    // printed to tell which one failed.
    for (const auto& c : cases)
        EXPECT_EQ(Plate::IDComparator(c.recipe, c.contents), c.match)
            << ::testing::PrintToString(c.recipe) << " vs " << ::testing::PrintToString(c.contents);
}

using PlateTest = KitchenTest;

// The first half pins what a filled plate looks like, the second that serving undoes all of it, so
// that the plate can take another crepe.
TEST_F(PlateTest, PlainCrepeFromTapToPlateIsACrapeAndIsServedByATap) {
    Open();
    Restaurant1CrapePlate* plate = CrapeOnPlate();
    // Also guards the dereferences below: had no crepe reached a plate, the test would stop here.
    ASSERT_EQ(plate, kitchen.crapePlates[0]);
    EXPECT_EQ(plate->serveIdentifier, Dish("crape"));
    EXPECT_EQ(plate->itemCost, 3);
    EXPECT_TRUE(plate->isHeadItemIsKeepInPlate);
    EXPECT_TRUE(Listed(plate));
    EXPECT_TRUE(kitchen.toasters[0]->isOvenIsEmpty);

    // The order has to be in place before the tap, because the tap itself makes the offer and the
    // delivery is read straight after it.
    customers->orders = {Dish("crape")};
    Tap(plate);
    ASSERT_EQ(customers->delivered.size(), 1u);
    EXPECT_EQ(customers->delivered[0].dish, Dish("crape"));
    EXPECT_EQ(customers->delivered[0].cost, 3);
    EXPECT_EQ(customers->delivered[0].counter, InsideGameRewardOnCompletingGoals::ServeToast);
    EXPECT_EQ(plate->serveIdentifier, nullptr);
    EXPECT_EQ(plate->itemCost, 0);
    EXPECT_FALSE(plate->isHeadItemIsKeepInPlate);
    EXPECT_TRUE(plate->platesProdcuctList.empty());
    EXPECT_FALSE(Listed(plate));
    // The plate's fields are reset at once, but its contents get one more frame to leave
    // parentOfItem before they are counted.
    Frame();
    EXPECT_EQ(plate->parentOfItem->ChildCount(), 0u);
}

// The order is for another dish, so the tap must not sell the plain crepe. The half second gives
// any delayed effect of the tap, such as a discard, time to show.
TEST_F(PlateTest, PlateNobodyWantsStaysAsItIs) {
    Open();
    Restaurant1CrapePlate* plate = CrapeOnPlate();
    ASSERT_NE(plate, nullptr);
    customers->orders = {Dish("crapeChocolate")};
    Tap(plate);
    Seconds(0.5f);
    EXPECT_TRUE(customers->delivered.empty());
    EXPECT_EQ(plate->serveIdentifier, Dish("crape"));
    EXPECT_TRUE(Listed(plate));
    EXPECT_EQ(plate->parentOfItem->ChildCount(), 1u);
}

TEST_F(PlateTest, NextCrepeGoesToTheNextFreePlateAndWaitsOnTheToasterWhenAllAreTaken) {
    Open();
    EXPECT_EQ(CrapeOnPlate(), kitchen.crapePlates[0]);
    EXPECT_EQ(CrapeOnPlate(), kitchen.crapePlates[1]);
    // The back plates need the plate upgrade: the third crepe stays on its toaster.
    CookingItem* third = TapCrape();
    ASSERT_NE(third, nullptr);
    SecondsUntil([third] { return third->isCooked; }, 10.0f);
    // The crepe is cooked and takes the tap, but finds no free plate. It must then keep its
    // toaster, its place in the scene and its running timer, as if it had not been tapped.
    Tap(third);
    EXPECT_EQ(third->itemStove.Get(), kitchen.toasters[0]);
    EXPECT_FALSE(kitchen.toasters[0]->isOvenIsEmpty);
    EXPECT_TRUE(third->Owner()->IsDescendantOf(kitchen.toasters[0]->Owner()));
    EXPECT_TRUE(kitchen.toasters[0]->IsTimerRunning()) << "it goes on heating, and will burn";
}

// The upgrade is set before Open, as in the other upgrade tests. Level 2 shows in the ending of
// the sprite name, plate_2.
TEST_F(PlateTest, BackPlatesOpenWithThePlateUpgradeAndPulseSmaller) {
    SetUpgrade(GameConstentController::Rest1_ToastPlateUpgrade, 2);
    Open();
    for (auto* plate : kitchen.crapePlates) {
        EXPECT_TRUE(plate->isplateIsAbleToUse) << plate->Object().name;
        EXPECT_EQ(plate->thisItemImage->sprite, "breakfast/plate_2");
    }
    Restaurant1CrapePlate* back = kitchen.crapePlates[2];
    ASSERT_TRUE(back->isPlate3_4);
    // The pulse peaks at 0.9 and settles back at 0.8.
    back->ScalePLate(back->Owner());
    // The peak is read with a tolerance, since a frame need not fall exactly on it. After 0.25 s
    // in all the pulse has ended, so the resting scale can be compared as an exact float.
    Seconds(0.1f);
    EXPECT_NEAR(back->Object().localScale.x, 0.9f, 0.02f);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(back->Object().localScale.x, 0.8f);
}

// A pulse that took the plate's momentary size for its resting size would add a little with every
// quick repeat. Ending at 1.0 after five pulses rules that out.
TEST_F(PlateTest, QuickPulsesNeverLeaveAPlateLarger) {
    Open();
    Restaurant1CrapePlate* plate = kitchen.crapePlates[0];
    for (int i = 0; i < 5; ++i) {
        plate->ScalePLate(plate->Owner());
        Frame();
        Frame();
    }
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(plate->Object().localScale.x, 1.0f);
}

// One run of taps on a filled plate. The first tap is implied and every gap adds one more, so
// {0.05, 0.05} means three taps.
struct DiscardCase {
    const char* name;
    int discardMode;
    std::vector<float> gapsBetweenTaps;
    bool thrownAway;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DiscardCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const DiscardCase& c, std::ostream* os) { *os << c.name; }

class PlateDiscardTest : public KitchenTest, public ::testing::WithParamInterface<DiscardCase> {};

TEST_P(PlateDiscardTest, TapsWithinTheWindowThrowThePlateAway) {
    const DiscardCase& c = GetParam();
    // trashItem is counted with this flag set, as in the burnt crepe test, where the event comes
    // when the flying copy lands.
    GameConstentController::dontTreshItemIfSideIsActive = true;
    EventCounter trashed;
    GameEventController::trashItem.Subscribe(&trashed, &EventCounter::Count);
    SetUpgrade(GameConstentController::DiscardMode, c.discardMode);
    Open();
    Restaurant1CrapePlate* plate = CrapeOnPlate();
    ASSERT_NE(plate, nullptr);
    // The topping joins the crepe already on the plate, which changes the dish and gives the plate
    // two children. That is why the count below is 2 when nothing is thrown away.
    Tap(kitchen.chocolate);
    ASSERT_EQ(plate->serveIdentifier, Dish("crapeChocolate"));

    // No order is set, so this tap serves nobody and counts as the first one toward a discard.
    Tap(plate);
    for (float gap : c.gapsBetweenTaps) {
        Seconds(gap);
        Tap(plate);
    }
    // Read before any time passes: the plate is emptied by the deciding tap, not by the landing of
    // its copy.
    EXPECT_EQ(plate->isHeadItemIsKeepInPlate, !c.thrownAway);
    EXPECT_EQ(Listed(plate), !c.thrownAway);
    EXPECT_EQ(plate->serveIdentifier, c.thrownAway ? nullptr : Dish("crapeChocolate"));
    Seconds(0.5f);
    EXPECT_EQ(trashed.count, c.thrownAway ? 1 : 0);
    EXPECT_EQ(plate->parentOfItem->ChildCount(), c.thrownAway ? 0u : 2u);
    EXPECT_EQ(kitchen.bin->disBin->ChildCount(), 0u) << "the flying copy is gone once it landed";
    // True for both outcomes: an unfinished series of taps must be forgotten, or its count would
    // carry over into a later one.
    EXPECT_FALSE(plate->itemClicked);
    EXPECT_EQ(plate->clickedItemNo, 0);
}

// With two taps, 0.1 s discards and 0.16 s does not, so the window closes between them. It runs
// from the first tap: in mode three the gaps 0.05 and 0.12 are both short enough alone, but the
// third tap comes at 0.17 s and is too late, while 0.05 and 0.05 end at 0.1 s. Mode 7 behaves like
// mode 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlateDiscardTest,
    ::testing::Values(DiscardCase{"TwoTapsQuickly", 2, {0.1f}, true},
                      DiscardCase{"TwoTapsTwoTenthsApart", 2, {0.2f}, false},
                      DiscardCase{"TwoTapsJustPastTheWindow", 2, {0.16f}, false},
                      DiscardCase{"ModeThreeTwoTapsAreNotEnough", 3, {0.05f}, false},
                      DiscardCase{"ModeThreeThreeTapsQuickly", 3, {0.05f, 0.05f}, true},
                      DiscardCase{"ModeThreeThirdTapAfterTheWindow", 3, {0.05f, 0.12f}, false},
                      DiscardCase{"UnreadableModeCountsAsTwo", 7, {0.1f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// No mode is set here. The 0.05 s gap is well inside the window, so the result depends on the
// number of taps needed; in mode three this same pair leaves the plate alone.
TEST_F(PlateTest, DiscardModeDefaultsToTwoTaps) {
    Open();
    Restaurant1CrapePlate* plate = CrapeOnPlate();
    ASSERT_NE(plate, nullptr);
    Tap(plate);
    Seconds(0.05f);
    Tap(plate);
    EXPECT_FALSE(plate->isHeadItemIsKeepInPlate);
}

TEST_F(PlateTest, TapThatServesNeverCountsTowardDiscarding) {
    Open();
    Restaurant1CrapePlate* plate = CrapeOnPlate();
    ASSERT_NE(plate, nullptr);
    customers->orders = {Dish("crape")};
    Tap(plate);
    ASSERT_EQ(customers->delivered.size(), 1u);
    EXPECT_EQ(plate->clickedItemNo, 0);
    EXPECT_FALSE(plate->itemClicked);

    // A new crepe on the same plate, tapped once right away: not thrown away.
    Restaurant1CrapePlate* again = CrapeOnPlate();
    // Serving freed the first plate, so the new crepe lands there again. Had the serving tap left
    // a count behind, the tap below could be taken for the second of a pair.
    ASSERT_EQ(again, plate);
    Tap(plate);
    EXPECT_TRUE(plate->isHeadItemIsKeepInPlate);
}

// Three taps with no wait between them would be enough in either mode, so it is the missing crepe
// that prevents the discard.
TEST_F(PlateTest, PlateWithoutACrepeCannotBeThrownAway) {
    Open();
    Restaurant1CrapePlate* plate = kitchen.crapePlates[0];
    Tap(plate);
    Tap(plate);
    Tap(plate);
    EXPECT_EQ(plate->clickedItemNo, 0);
    EXPECT_EQ(kitchen.bin->disBin->ChildCount(), 0u);
}

// Both dishes are on order, so a sale of the plain one shows that the offer does not wait for a
// topping.
TEST_F(PlateTest, AutoServeOffersAPlainCrepeBeforeToppingsCanBeAdded) {
    GameBoosterController::user_Sara_Khapla_Serving_Boost_Active_Dy = true;
    Open();
    customers->orders = {Dish("crape"), Dish("crapeChocolate")};
    Restaurant1CrapePlate* plate = CrapeOnPlate();
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(customers->delivered.empty()) << "offered only after 0.1 s";
    Seconds(0.12f);
    ASSERT_EQ(customers->delivered.size(), 1u);
    EXPECT_EQ(customers->delivered[0].dish, Dish("crape"));
    EXPECT_FALSE(plate->isHeadItemIsKeepInPlate);
    EXPECT_FALSE(Listed(plate));
}

TEST_F(PlateTest, AutoServeOffersAgainAfterEveryMatchAndLeavesAnUnwantedDishOnThePlate) {
    GameBoosterController::user_Sara_Khapla_Serving_Boost_Active_Dy = true;
    Open();
    customers->orders = {Dish("crapeChocolate")};
    Restaurant1CrapePlate* plate = CrapeOnPlate();
    ASSERT_NE(plate, nullptr);
    // Longer than the 0.1 s delay, so a refused offer that was repeated by itself would push the
    // count past 1. The topping then changes the dish and brings the second offer, at cost 6
    // instead of 3.
    Seconds(0.2f);
    EXPECT_EQ(customers->offers, 1);
    EXPECT_TRUE(plate->isHeadItemIsKeepInPlate) << "nobody wanted a plain crepe";
    Tap(kitchen.chocolate);
    Seconds(0.2f);
    EXPECT_EQ(customers->offers, 2);
    ASSERT_EQ(customers->delivered.size(), 1u);
    EXPECT_EQ(customers->delivered[0].dish, Dish("crapeChocolate"));
    EXPECT_EQ(customers->delivered[0].cost, 6);
}

TEST_F(PlateTest, ReadyListHoldsAPlateOnceWhateverIsAdded) {
    Open();
    Restaurant1CrapePlate* plate = CrapeOnPlate();
    ASSERT_NE(plate, nullptr);
    // Both toppings change a plate that is already listed, and the direct call below tries to
    // enter it once more. All of them must leave a single entry.
    Tap(kitchen.chocolate);
    Tap(kitchen.strawberry);
    customers->EnterItemToListOfReady(plate);
    EXPECT_EQ(std::count(customers->inventoryReadyforService.begin(), customers->inventoryReadyforService.end(),
                         engine::Ref<ClickServeItem>(plate)),
              1);
    customers->OutFromTheListOfReady(plate);
    EXPECT_FALSE(Listed(plate));
    customers->OutFromTheListOfReady(plate);  // not there: nothing happens
    EXPECT_TRUE(customers->inventoryReadyforService.empty());
}

TEST_F(PlateTest, ThrownPlateLeavesTheReadyListAndItsCopyFliesToTheBin) {
    Open();
    Restaurant1CrapePlate* plate = CrapeOnPlate();
    ASSERT_NE(plate, nullptr);
    // Called directly, which skips the counting of taps and leaves just the discard itself to be
    // checked.
    plate->TreshPlates();
    EXPECT_FALSE(Listed(plate));
    engine::SceneObject* bin = kitchen.bin->disBin.Get();
    ASSERT_EQ(bin->ChildCount(), 1u);
    engine::SceneObject* flying = bin->Child(0);
    // The copy is only a picture: it cannot be tapped, let alone served.
    auto* copy = flying->GetComponent<Plate>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->enabled);
    EXPECT_FALSE(copy->thisItemImage->raycastTarget);
    Seconds(0.35f);
    EXPECT_EQ(bin->ChildCount(), 0u);
}

TEST_F(PlateTest, SendPlateCloneTMakesANamedCopyOfThePlateAndItsContents) {
    Open();
    Restaurant1CrapePlate* plate = CrapeOnPlate();
    ASSERT_NE(plate, nullptr);
    // A rotation other than zero is needed here: otherwise the clone's 0 could not be told from a
    // copied value.
    plate->Object().rotation = 12.0f;
    engine::SceneObject* clone = plate->SendPlateCloneT();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(plate->clonePlate.Get(), clone);
    EXPECT_EQ(clone->name, "ToastPlate");
    EXPECT_EQ(clone->rotation, 0.0f);
    EXPECT_EQ(clone->WorldPosition(), plate->Object().WorldPosition());
    auto* copy = clone->GetComponent<Restaurant1CrapePlate>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->serveIdentifier, Dish("crape"));
    // The copy's parentOfItem has to point into the clone. If it still pointed at the original's,
    // work on the copy would reach the contents of the real plate.
    ASSERT_NE(copy->parentOfItem.Get(), nullptr);
    EXPECT_TRUE(copy->parentOfItem->IsDescendantOf(clone)) << "the copy's contents are its own";
    EXPECT_EQ(copy->parentOfItem->ChildCount(), 1u);
}

}  // namespace
}  // namespace kitchentest
