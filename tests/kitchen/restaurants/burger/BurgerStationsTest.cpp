// The burger shop's stations: its six plate recipes with the bun first and
// the rising bun top, the add-on rules, grill, fryer and juice timings, the
// order pictures, and the counts and looks of upgrades 0, 1 and 2.
#include "kitchen/restaurants/burger/BurgerFixture.h"

namespace burgertest {
namespace {

// The case tables are built before any kitchen exists, so they name an add-on by this value and
// Source looks up the real object once the scene is open.
enum class AddOn { Cheese, Lettuce, Ketchup, BurgerBun, HotDogBun };

ItemsAddons* Source(const BurgerKitchen& kitchen, AddOn addOn) {
    switch (addOn) {
        case AddOn::Cheese: return kitchen.cheese;
        case AddOn::Lettuce: return kitchen.lettuce;
        case AddOn::Ketchup: return kitchen.ketchup;
        case AddOn::BurgerBun: return kitchen.burgerBun;
        case AddOn::HotDogBun: return kitchen.hotDogBun;
    }
    return nullptr;
}

struct RecipeCase {
    const char* name;
    bool hotDog;
    std::vector<AddOn> addOns;  // after the head item
    const char* dish;
    int cost;
    float topHeight;  // the bun top's height over where it was placed
};

// GoogleTest finds this by the parameter's type and prints the case name in its messages; without
// it a failing case would be shown as raw bytes. It has to stay in the same namespace as the
// struct.
void PrintTo(const RecipeCase& c, std::ostream* os) { *os << c.name; }

class BurgerRecipeTest : public BurgerTest, public ::testing::WithParamInterface<RecipeCase> {};

TEST_P(BurgerRecipeTest, BunThenHeadItemThenAddOnsMakeTheDishAndTheTopRises) {
    const RecipeCase& c = GetParam();
    Open();
    // The two helpers return unrelated pointer types, so both are cast to the shared base Plate
    // for the conditional to compile.
    Plate* plate = c.hotDog ? static_cast<Plate*>(HotDogOnPlate()) : static_cast<Plate*>(BurgerOnPlate());
    ASSERT_NE(plate, nullptr);
    for (AddOn a : c.addOns) Tap(Source(kitchen, a));

    EXPECT_EQ(plate->serveIdentifier, Dish(c.dish));
    EXPECT_EQ(plate->itemCost, c.cost) << "the bun and its top count once";
    // The 2 stands for the bun and the head item. Cheese and lettuce on a burger give 2 + 2 = 4
    // titles, although the bun top is a further part on the plate.
    EXPECT_EQ(plate->platesProdcuctList.size(), 2 + c.addOns.size()) << "the top's empty title is not recorded";
    EXPECT_TRUE(Listed(plate));
    engine::SceneObject* top = BunTop(*plate);
    ASSERT_NE(top, nullptr);
    EXPECT_FLOAT_EQ(top->localPosition.y, c.topHeight);
    // Only the burger has its top drawn last; in a hot dog the sausage lies over the top, as the
    // order pictures below also show.
    if (!c.hotDog) {
        EXPECT_EQ(static_cast<size_t>(top->SiblingIndex()), plate->parentOfItem->ChildCount() - 1) << "the bun top is drawn over the filling";
    }

    // One matching order and one tap must give exactly one delivery, at the price the plate showed
    // before it was served.
    customers->orders = {Dish(c.dish)};
    Tap(plate);
    ASSERT_EQ(customers->delivered.size(), 1u);
    EXPECT_EQ(customers->delivered[0].cost, c.cost);
    EXPECT_EQ(customers->delivered[0].counter, c.hotDog ? InsideGameRewardOnCompletingGoals::ServeHotdogs
                                                        : InsideGameRewardOnCompletingGoals::ServeBurger);
    // Destroyed parts can linger among the children, so a frame is run before they are counted.
    Frame();
    EXPECT_EQ(plate->parentOfItem->ChildCount(), 0u) << "a served plate is empty, top included";
}

// A plain dish costs 7 and each add-on 2 more, so cheese with lettuce is 7 + 2 + 2 = 11. The
// burger's top starts at 10 and rises 10 with each add-on, up to 30, while the hot dog's stays at
// 15 even with ketchup. Both tap orders of cheese and lettuce must lead to the same dish.
// GoogleTest requires the case names to be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Recipes, BurgerRecipeTest,
    ::testing::Values(RecipeCase{"PlainBurger", false, {}, "burgerMeat", 7, 10.0f},
                      RecipeCase{"Cheese", false, {AddOn::Cheese}, "burgerMeatPaneer", 9, 20.0f},
                      RecipeCase{"Lettuce", false, {AddOn::Lettuce}, "burgerMeatShenayPary", 9, 20.0f},
                      RecipeCase{"CheeseThenLettuce", false, {AddOn::Cheese, AddOn::Lettuce},
                                 "burgerMeatSheenayParyPaneer", 11, 30.0f},
                      RecipeCase{"LettuceThenCheese", false, {AddOn::Lettuce, AddOn::Cheese},
                                 "burgerMeatSheenayParyPaneer", 11, 30.0f},
                      RecipeCase{"PlainHotDog", true, {}, "hotDogMeat", 7, 15.0f},
                      RecipeCase{"HotDogKetchup", true, {AddOn::Ketchup}, "hotDogMeatChakni", 9, 15.0f}),
    [](const auto& info) { return std::string(info.param.name); });

struct RejectedCase {
    const char* name;
    std::vector<AddOn> before;  // tapped first (a bun alone, no head item)
    bool burger;                // a whole burger on the first plate first
    AddOn tapped;
    const char* copyName;
};

void PrintTo(const RejectedCase& c, std::ostream* os) { *os << c.name; }

class BurgerRejectedAddOnTest : public BurgerTest, public ::testing::WithParamInterface<RejectedCase> {};

TEST_P(BurgerRejectedAddOnTest, AddOnTheRulesRejectIsDestroyedAndNoPlateChanges) {
    const RejectedCase& c = GetParam();
    Open();
    // The burger is built before the `before` taps. In SecondCheese the first cheese therefore
    // lands on a finished burger, and the cheese under test is the duplicate.
    if (c.burger) BurgerOnPlate();
    for (AddOn a : c.before) Tap(Source(kitchen, a));
    // All plates are recorded, not just the likely target, so an add-on that ends up on the wrong
    // plate is noticed too. Children are counted besides the titles because a part with an empty
    // title, like the bun top, never shows in the title list.
    std::vector<size_t> parts;
    std::vector<std::vector<std::string>> titles;
    for (const auto& ref : kitchen.plates->plates) {
        parts.push_back(ref->parentOfItem->ChildCount());
        titles.push_back(ref->platesProdcuctList);
    }
    // The count may already be above zero, for example from the cheese accepted earlier in
    // SecondCheese. The test therefore asks for the same number afterwards, not for none.
    const int sameName = CountNamed(c.copyName);

    Tap(Source(kitchen, c.tapped));
    Frame();
    for (size_t i = 0; i < kitchen.plates->plates.size(); ++i) {
        EXPECT_EQ(kitchen.plates->plates[i]->parentOfItem->ChildCount(), parts[i]) << "plate " << i;
        EXPECT_EQ(kitchen.plates->plates[i]->platesProdcuctList, titles[i]) << "plate " << i;
    }
    EXPECT_EQ(CountNamed(c.copyName), sameName) << "the tapped copy is gone";
}

// Cheese and lettuce need a patty and ketchup needs a sausage; a bun alone is not enough. Ketchup
// does not go on a burger, and the same add-on is not accepted twice.
INSTANTIATE_TEST_SUITE_P(
    Rules, BurgerRejectedAddOnTest,
    ::testing::Values(RejectedCase{"CheeseOnABunWithoutPatty", {AddOn::BurgerBun}, false, AddOn::Cheese, "Cheese"},
                      RejectedCase{"LettuceOnEmptyPlates", {}, false, AddOn::Lettuce, "Lettuce"},
                      RejectedCase{"KetchupBeforeTheSausage", {AddOn::HotDogBun}, false, AddOn::Ketchup, "Ketchup"},
                      RejectedCase{"KetchupOnABurger", {}, true, AddOn::Ketchup, "Ketchup"},
                      RejectedCase{"SecondCheese", {AddOn::Cheese}, true, AddOn::Cheese, "Cheese"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BurgerTest, BunGoesToTheNextPlateWithItsFirstSlotFree) {
    Open();
    // Without upgrades two burger plates are in use, so two buns fill the first slot of both. The
    // second tap must skip the first plate even though that plate still lacks its patty.
    Tap(kitchen.burgerBun);
    Tap(kitchen.burgerBun);
    EXPECT_TRUE(kitchen.burgerPlates[0]->isOneAddOneIskeepInPlate);
    EXPECT_TRUE(kitchen.burgerPlates[1]->isOneAddOneIskeepInPlate);
    EXPECT_EQ(kitchen.burgerPlates[1]->parentOfItem->ChildCount(), 2u) << "bun and its top";
    EXPECT_FALSE(kitchen.hotDogPlates[0]->isOneAddOneIskeepInPlate) << "a burger bun never goes on a hot-dog plate";
}

TEST_F(BurgerTest, PattyCookedBeforeAnyBunStaysOnTheGrillAndBurns) {
    Open();
    CookingItem* patty = TapMeat(kitchen.patty, kitchen.pattyGrills);
    ASSERT_NE(patty, nullptr);
    SecondsUntil([patty] { return patty->isCooked; }, kArrival + kCook + 1.0f);
    ASSERT_TRUE(patty->isCooked);
    // The patty is ready, but the tap must be refused and leave it where it is, with its grill
    // still occupied.
    Tap(patty);
    EXPECT_FALSE(kitchen.pattyGrills[0]->isOvenIsEmpty) << "no plate has a bun for it";
    for (auto* plate : kitchen.burgerPlates) EXPECT_FALSE(plate->isHeadItemIsKeepInPlate);
    // The wait starts shortly after the patty was cooked, so 10 + 1 seconds is enough only if the
    // refused tap neither stopped nor restarted the burning.
    SecondsUntil([patty] { return patty->isBurn; }, kBurn + 1.0f);
    EXPECT_TRUE(patty->isBurn);
}

TEST_F(BurgerTest, PlateWithOnlyABunIsNeitherServedNorThrownAway) {
    Open();
    Tap(kitchen.burgerBun);
    Restaurant2_BurgerPlate* plate = kitchen.burgerPlates[0];
    // A matching order is open, so a refusal must come from the unfinished plate and not from a
    // lack of customers. The tap is repeated to show that insisting neither serves the bun nor
    // clears the plate.
    customers->orders = {Dish("burgerMeat")};
    for (int i = 0; i < 3; ++i) Tap(plate);
    Frame();
    EXPECT_TRUE(customers->delivered.empty());
    EXPECT_FALSE(Listed(plate));
    EXPECT_EQ(plate->parentOfItem->ChildCount(), 2u) << "the bun and its top are still there";
    EXPECT_EQ(plate->platesProdcuctList, std::vector<std::string>{GameConstentController::Rest2_BurgerBun});
}

// Seconds from the tap (or the machine's first run) until the item is ready.
struct TimingCase {
    const char* name;
    enum What { Patty, Sausage, Juice, Fries } what;
    // For meat this is the cooking time alone; the test adds kArrival for the way to the grill.
    // For juice and fries it is the whole wait from opening the kitchen.
    float ready;
};

void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class BurgerTimingTest : public BurgerTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(BurgerTimingTest, ItemIsReadyOnTimeAndMeatBurnsTenSecondsLater) {
    const TimingCase& c = GetParam();
    Open();
    // Juice and fries need no tap: their machines start by themselves once the kitchen is open,
    // and a holder that is no longer free means the item is ready. Nothing is checked about
    // burning for these two, so the case ends early.
    if (c.what == TimingCase::Juice || c.what == TimingCase::Fries) {
        ReadyToDeliverHolder* holder = c.what == TimingCase::Juice
                                           ? static_cast<ReadyToDeliverHolder*>(kitchen.juiceHolder)
                                           : static_cast<ReadyToDeliverHolder*>(kitchen.friesBaskets[0]);
        // SecondsUntil gives back the time that passed. Juice must take between 5.65 and 6.35
        // seconds; if it never came, the wait would run to its limit of 8 and fail the comparison.
        const float took = SecondsUntil([holder] { return !holder->isHolderFree; }, c.ready + 2.0f);
        EXPECT_NEAR(took, c.ready, 0.35f);
        return;
    }
    CookingItem* meat = c.what == TimingCase::Patty ? TapMeat(kitchen.patty, kitchen.pattyGrills)
                                                    : TapMeat(kitchen.sausage, kitchen.sausageGrills);
    ASSERT_NE(meat, nullptr);
    const float cooked = SecondsUntil([meat] { return meat->isCooked; }, c.ready + 2.0f);
    // A patty is expected after 0.3 + 7 = 7.3 seconds, give or take 0.1. The next wait starts from
    // this moment, so the burning time is compared with kBurn alone.
    EXPECT_NEAR(cooked, kArrival + c.ready, 0.1f);
    const float burnt = SecondsUntil([meat] { return meat->isBurn; }, kBurn + 2.0f);
    EXPECT_NEAR(burnt, kBurn, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Timings, BurgerTimingTest,
                         ::testing::Values(TimingCase{"PattySevenSeconds", TimingCase::Patty, 7.0f},
                                           TimingCase{"SausageSevenSeconds", TimingCase::Sausage, 7.0f},
                                           TimingCase{"JuiceSixSeconds", TimingCase::Juice, 6.0f},
                                           TimingCase{"FriesFiveSeconds", TimingCase::Fries, 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BurgerTest, JuicePouringShowsOnlyWhileTheMachineRuns) {
    Open();
    Frame();
    engine::SceneObject* pouring = kitchen.juiceMachine->drinkAnimationEffects.Get();
    ASSERT_NE(pouring, nullptr);
    EXPECT_TRUE(pouring->ActiveSelf());
    // The limit of 8 seconds leaves room for the 6 that the juice takes. The effect has to be off
    // as soon as the glass is in its holder.
    SecondsUntil([this] { return !kitchen.juiceHolder->isHolderFree; }, 8.0f);
    EXPECT_FALSE(pouring->ActiveSelf());
}

// The counts are those of stations the player can use at that upgrade, not of the stations that
// exist in the scene.
struct UpgradeCase {
    int level;
    int pattyGrills, sausageGrills, burgerPlates, hotDogPlates, baskets;
};

void PrintTo(const UpgradeCase& c, std::ostream* os) { *os << "Upgrade" << c.level; }

class BurgerUpgradeTest : public BurgerTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(BurgerUpgradeTest, UpgradesChangeHowManyStationsThereAreAndHowTheyLook) {
    const UpgradeCase& c = GetParam();
    using GCC = GameConstentController;
    // All ten upgrades get the same level and are set before Open, so the kitchen is opened with
    // them in place. One number can then be expected at the end of every sprite name below.
    for (const std::string& key :
         {GCC::Rest2_BurgerMeatStoveUpgrade, GCC::Rest2_HotDogStoveUpgrade, GCC::Rest2_BurgerPlateUpgrade,
          GCC::Rest2_HotDogPlateUpgrade, GCC::Rest2_AloganoMachineUpgrade, GCC::Rest2_DrinkMachineUpgrade,
          GCC::Rest2_BurgerRotyUpgrade, GCC::Rest2_PaneerUpgrade, GCC::Rest2_DrinkGlassUpgrade,
          GCC::Rest2_BurgerMeatUpgrade})
        SetUpgrade(key, c.level);
    Open();
    const std::string n = std::to_string(c.level);
    // A station counts only if it is both unlocked and visible. Checking one of the two would miss
    // a station that is shown but locked, or unlocked but hidden.
    auto grill = [](const Stove& s) { return s.isOvenIsUnlock && s.Object().ActiveInHierarchy(); };
    auto plate = [](const Plate& p) { return p.isplateIsAbleToUse && p.Object().ActiveInHierarchy(); };
    int pattyGrills = 0, sausageGrills = 0, burgerPlates = 0, hotDogPlates = 0, baskets = 0;
    for (auto* s : kitchen.pattyGrills) pattyGrills += grill(*s) ? 1 : 0;
    for (auto* s : kitchen.sausageGrills) sausageGrills += grill(*s) ? 1 : 0;
    for (auto* p : kitchen.burgerPlates) burgerPlates += plate(*p) ? 1 : 0;
    for (auto* p : kitchen.hotDogPlates) hotDogPlates += plate(*p) ? 1 : 0;
    for (auto* b : kitchen.friesBaskets) baskets += b->isHolderUnlock && b->Object().ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(pattyGrills, c.pattyGrills);
    EXPECT_EQ(sausageGrills, c.sausageGrills);
    EXPECT_EQ(burgerPlates, c.burgerPlates);
    EXPECT_EQ(hotDogPlates, c.hotDogPlates);
    EXPECT_EQ(baskets, c.baskets);

    EXPECT_EQ(kitchen.pattyGrills[0]->ovenViewImage->sprite, "burger/grill_" + n);
    EXPECT_EQ(kitchen.burgerPlates[0]->thisItemImage->sprite, "burger/plate_" + n);
    EXPECT_EQ(kitchen.cheese->thisItemImage->sprite, "burger/cheese_source_" + n);
    EXPECT_EQ(kitchen.patty->cookedSprite, "burger/patty_cooked_" + n);
    EXPECT_EQ(kitchen.servingItems->activeCheeseSprite, "burger/cheese_plate_" + n);
    // The bun top exists only once a bun has been placed, so its sprite can be checked only after
    // this tap.
    Tap(kitchen.burgerBun);
    ASSERT_NE(BunTop(*kitchen.burgerPlates[0]), nullptr);
    EXPECT_EQ(BunTop(*kitchen.burgerPlates[0])->GetComponent<engine::Image>()->sprite, "burger/bun_top_" + n);

    // One run of the fryer fills one basket per fryer level.
    SecondsUntil([this] { return !kitchen.friesBaskets[0]->isHolderFree; }, 7.0f);
    // The baskets are counted as soon as the first one is full, so one run has to fill its whole
    // share at the same moment: one basket at upgrade 0 and three at upgrade 2.
    int full = 0;
    for (auto* b : kitchen.friesBaskets) full += b->isHolderFree ? 0 : 1;
    EXPECT_EQ(full, c.level + 1);
}

// The numbers follow the field order: {1, 3, 2, 2, 2, 2} means three patty grills at upgrade 1 and
// two of everything else. The third patty grill comes at upgrade 1, but the third burger plate
// only at upgrade 2.
INSTANTIATE_TEST_SUITE_P(Levels, BurgerUpgradeTest,
                         ::testing::Values(UpgradeCase{0, 2, 1, 2, 1, 1}, UpgradeCase{1, 3, 2, 2, 2, 2},
                                           UpgradeCase{2, 3, 3, 3, 3, 3}),
                         [](const auto& info) { return "Upgrade" + std::to_string(info.param.level); });

struct MenuCase {
    int level;
    std::vector<std::string> shown;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << "Level" << c.level; }

class BurgerMenuTest : public BurgerTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(BurgerMenuTest, EachPartOfTheMenuComesOnTheCounterAtItsLevel) {
    const MenuCase& c = GetParam();
    Open(c.level);
    Frame();  // machines refresh (and hide before their level) when they first run
    std::vector<std::string> shown;
    // The result is collected in the order of this list, so the expected lists must use that order
    // as well. A name that is not found counts as not shown, and an extra visible part fails the
    // comparison just as a missing one does.
    for (const char* name : {"BurgerBun", "Patty", "Lettuce", "Cheese", "HotDogBun", "Sausage", "SausageGrill1",
                             "HotDogPlate1", "Ketchup", "Fryer", "JuiceMachine"})
        if (engine::SceneObject* o = kitchen.root->Find(name); o && o->ActiveInHierarchy()) shown.push_back(name);
    EXPECT_EQ(shown, c.shown);
}

// The hot-dog bun, sausage, grill and plate must all be there at level 7. Ketchup and fryer are
// absent at 7 and present at 12; the levels between are not checked.
INSTANTIATE_TEST_SUITE_P(
    Levels, BurgerMenuTest,
    ::testing::Values(MenuCase{1, {"BurgerBun", "Patty", "JuiceMachine"}},
                      MenuCase{3, {"BurgerBun", "Patty", "Lettuce", "JuiceMachine"}},
                      MenuCase{5, {"BurgerBun", "Patty", "Lettuce", "Cheese", "JuiceMachine"}},
                      MenuCase{7, {"BurgerBun", "Patty", "Lettuce", "Cheese", "HotDogBun", "Sausage", "SausageGrill1",
                                   "HotDogPlate1", "JuiceMachine"}},
                      MenuCase{12, {"BurgerBun", "Patty", "Lettuce", "Cheese", "HotDogBun", "Sausage", "SausageGrill1",
                                    "HotDogPlate1", "Ketchup", "Fryer", "JuiceMachine"}}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

struct PictureCase {
    const char* dish;
    std::vector<std::string> layers;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.dish; }

class BurgerOrderPictureTest : public BurgerTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(BurgerOrderPictureTest, OrderPictureStacksTheDishLayersBottomFirst) {
    const PictureCase& c = GetParam();
    // Only the cheese is upgraded, so its layer must end in 1 while the others end in 0. This
    // shows that each layer follows its own upgrade.
    SetUpgrade(GameConstentController::Rest2_PaneerUpgrade, 1);
    Open();
    std::vector<std::string> layers;
    // Layers hands out pointers to the sprite names, so the strings are copied to compare text and
    // not addresses.
    for (const std::string* sprite : kitchen.servingItems->Layers(Dish(c.dish))) layers.push_back(*sprite);
    EXPECT_EQ(layers, c.layers);
}

// A burger's top comes last, but a hot dog's comes right after the bun, under the sausage and
// ketchup. The double burger always lists cheese before lettuce, because a picture belongs to the
// dish and not to the order of taps. Fries and juice have a single layer.
INSTANTIATE_TEST_SUITE_P(
    Dishes, BurgerOrderPictureTest,
    ::testing::Values(
        PictureCase{"burgerMeat", {"burger/bun_plate_0", "burger/patty_plate_0", "burger/bun_top_0"}},
        PictureCase{"burgerMeatShenayPary",
                    {"burger/bun_plate_0", "burger/patty_plate_0", "burger/lettuce_plate_0", "burger/bun_top_0"}},
        PictureCase{"burgerMeatPaneer",
                    {"burger/bun_plate_0", "burger/patty_plate_0", "burger/cheese_plate_1", "burger/bun_top_0"}},
        PictureCase{"burgerMeatSheenayParyPaneer",
                    {"burger/bun_plate_0", "burger/patty_plate_0", "burger/cheese_plate_1", "burger/lettuce_plate_0",
                     "burger/bun_top_0"}},
        PictureCase{"hotDogMeat", {"burger/hotdog_bun_plate_0", "burger/hotdog_bun_top_0", "burger/sausage_plate_0"}},
        PictureCase{"hotDogMeatChakni",
                    {"burger/hotdog_bun_plate_0", "burger/hotdog_bun_top_0", "burger/sausage_plate_0",
                     "burger/ketchup_plate_0"}},
        PictureCase{"aloganoChips", {"burger/fries_0"}}, PictureCase{"drink", {"burger/juice_glass_0"}}),
    [](const auto& info) { return std::string(info.param.dish); });

}  // namespace
}  // namespace burgertest
