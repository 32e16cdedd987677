// The Christmas table's stations: cakes straight onto plates, the soup pot
// that pours by itself and never burns, the plate recipes and add-on rules,
// the juice machine's three glasses, the order pictures, and the items that
// grow with event progress rather than upgrades.
#include "kitchen/restaurants/christmas/ChristmasFixture.h"

namespace christmastest {
namespace {

// Selects how the test gets a head item onto a plate: a cake needs one tap on its source, while
// fish and soup go through the fixture's FishOnPlate and PourSoup.
enum class Head { Cake, Fish, Soup };

// One row of the recipe table. `name` also becomes the suffix of the generated test's name, so it
// has to be unique in the table and made of letters and digits.
struct RecipeCase {
    const char* name;
    Head head;
    std::vector<const char*> toppings;  // scene names of the topping sources, in tap order
    const char* dish;                   // null: no dish yet
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be reported as a dump of the struct's bytes.
void PrintTo(const RecipeCase& c, std::ostream* os) { *os << c.name; }

class ChristmasRecipeTest : public ChristmasTest, public ::testing::WithParamInterface<RecipeCase> {};

// Builds the plate by taps alone, then checks it in three stages: what it holds, what it costs and
// what the customer receives. ChocolateGift, for example, taps the cake, Chocolate and Gift,
// expects three listed products and the dish cakeChocoGift, and then serves it.
TEST_P(ChristmasRecipeTest, HeadItemThenToppingsMakeTheDish) {
    const RecipeCase& c = GetParam();
    Open();
    Plate* plate = nullptr;
    // Each branch takes the first plate of its group, where the first head item is expected to
    // land. The check after the switch confirms that it did.
    switch (c.head) {
        case Head::Cake: Tap(kitchen.cake); plate = kitchen.cakePlates[0]; break;
        case Head::Fish: FishOnPlate(); plate = kitchen.fishPlates[0]; break;
        case Head::Soup: PourSoup(); plate = kitchen.soupPlates[0]; break;
    }
    ASSERT_TRUE(plate->isHeadItemIsKeepInPlate);
    for (const char* t : c.toppings) Tap(Topping(t));
    // The head item is listed along with its toppings, so Chocolate and Gift on a cake give 1 + 2
    // = 3. A topping that was refused would leave the list one short.
    EXPECT_EQ(plate->platesProdcuctList.size(), 1 + c.toppings.size()) << "every topping was taken";
    // Dishes are compared as pointers. A row with a null dish demands that the plate has no
    // identifier, which is how the bare cake is told apart from a plain fish or soup.
    EXPECT_EQ(plate->serveIdentifier, c.dish ? Dish(c.dish) : nullptr);
    // A plate that is no dish yet has nothing to bill or deliver, so the remaining checks do not
    // apply.
    if (c.dish == nullptr) return;
    // The plate's bill is what its head item and toppings cost at their level.
    int cost = 0;
    // Adds up the bill from the objects lying on the plate instead of fixed numbers, so the test
    // holds whatever the prices are at the opened level. Children with neither component add
    // nothing.
    for (const auto& child : plate->parentOfItem->Children()) {
        if (auto* head = child->GetComponent<CookingItem>()) cost += head->itemCost;
        if (auto* topping = child->GetComponent<ItemsAddons>()) cost += topping->itemCost;
    }
    // Keeps the next comparison from passing as 0 == 0 when no priced part was found.
    EXPECT_GT(cost, 0);
    EXPECT_EQ(plate->itemCost, cost);
    customers->orders = {Dish(c.dish)};
    Tap(plate);
    // A fatal check, because the next lines read element 0 and an empty vector has none.
    ASSERT_EQ(customers->delivered.size(), 1u);
    EXPECT_EQ(customers->delivered[0].dish, Dish(c.dish));
    EXPECT_EQ(customers->delivered[0].cost, cost);
}

// Several pairs of rows tap the same toppings in opposite order and expect one dish: Gift then
// SnowMan and SnowMan then Gift both give cakeChocoGiftSnowMan. They pin down that the dish
// depends on the set of toppings, not on the tap order.
INSTANTIATE_TEST_SUITE_P(
    Recipes, ChristmasRecipeTest,
    ::testing::Values(
        RecipeCase{"CakeAloneIsNoDish", Head::Cake, {}, nullptr},
        RecipeCase{"ChocolateCake", Head::Cake, {"Chocolate"}, "cakeChocolate"},
        RecipeCase{"BlueCreamCake", Head::Cake, {"BlueCream"}, "cakeBlueCream"},
        RecipeCase{"ChocolateGift", Head::Cake, {"Chocolate", "Gift"}, "cakeChocoGift"},
        RecipeCase{"ChocolateTree", Head::Cake, {"Chocolate", "Tree"}, "cakeChocoTree"},
        RecipeCase{"BlueGingerBread", Head::Cake, {"BlueCream", "GingerBread"}, "cakeBlueCreamGingerBread"},
        RecipeCase{"BlueSnowMan", Head::Cake, {"BlueCream", "SnowMan"}, "cakeBlueCreamSnowMan"},
        RecipeCase{"GiftThenSnowMan", Head::Cake, {"Chocolate", "Gift", "SnowMan"}, "cakeChocoGiftSnowMan"},
        RecipeCase{"SnowManThenGift", Head::Cake, {"Chocolate", "SnowMan", "Gift"}, "cakeChocoGiftSnowMan"},
        RecipeCase{"TreeThenGingerBread", Head::Cake, {"BlueCream", "Tree", "GingerBread"},
                   "cakeBlueCreamTreeGingerBread"},
        RecipeCase{"GingerBreadThenGift", Head::Cake, {"BlueCream", "GingerBread", "Gift"},
                   "cakeBlueCreamGiftGingerBread"},
        RecipeCase{"TreeSnowMan", Head::Cake, {"Chocolate", "Tree", "SnowMan"}, "cakeChocoTreeSnowMan"},
        RecipeCase{"PlainFish", Head::Fish, {}, "fish"},
        RecipeCase{"FishOnion", Head::Fish, {"Onion"}, "fishOnion"},
        RecipeCase{"FishLemonSauce", Head::Fish, {"LemonSauce"}, "fishLemonSauce"},
        RecipeCase{"OnionThenLemonSauce", Head::Fish, {"Onion", "LemonSauce"}, "fishOnionLemonSauce"},
        RecipeCase{"LemonSauceThenOnion", Head::Fish, {"LemonSauce", "Onion"}, "fishOnionLemonSauce"},
        RecipeCase{"PlainSoup", Head::Soup, {}, "soup"},
        RecipeCase{"SoupPotatoes", Head::Soup, {"Potatoes"}, "soupPotatoes"},
        RecipeCase{"SoupSauce", Head::Soup, {"Sauce"}, "soupSauce"},
        RecipeCase{"PotatoesThenLeaf", Head::Soup, {"Potatoes", "GreenLeaf"}, "soupPotatoesGreenLeaf"},
        RecipeCase{"LeafThenSauce", Head::Soup, {"GreenLeaf", "Sauce"}, "soupSauceGreenLeaf"}),
    [](const auto& info) { return std::string(info.param.name); });

// `before` lists toppings the plate is meant to accept first; `tapped` is the one that must then
// be refused.
struct RejectedCase {
    const char* name;
    Head head;
    std::vector<const char*> before;
    const char* tapped;
};

void PrintTo(const RejectedCase& c, std::ostream* os) { *os << c.name; }

class ChristmasRejectedAddOnTest : public ChristmasTest, public ::testing::WithParamInterface<RejectedCase> {};

// Records the contents of every plate and the number of objects sharing the topping's name, taps
// the topping once more and expects both to be unchanged.
TEST_P(ChristmasRejectedAddOnTest, AddOnTheRulesRejectIsDestroyedAndNoPlateChanges) {
    const RejectedCase& c = GetParam();
    Open();
    if (c.head == Head::Cake) Tap(kitchen.cake);
    if (c.head == Head::Fish) FishOnPlate();
    if (c.head == Head::Soup) PourSoup();
    // The pot fills every soup plate at once: each of them gets the toppings.
    const int times = c.head == Head::Soup ? HeadsOn(kitchen.soupPlates) : 1;
    for (const char* t : c.before)
        for (int i = 0; i < times; ++i) Tap(Topping(t));
    // The snapshot covers the whole plate list, not just the plate under test, so a topping that
    // strays onto another plate is caught too.
    std::vector<std::vector<std::string>> titles;
    for (const auto& ref : kitchen.plates->plates) titles.push_back(ref->platesProdcuctList);
    // Taken after the setup taps, so copies already lying on plates are part of the baseline.
    const int sameName = CountNamed(c.tapped);

    Tap(Topping(c.tapped));
    // The count is taken a frame later, once the refused copy has had time to leave the scene.
    Frame();
    for (size_t i = 0; i < kitchen.plates->plates.size(); ++i)
        EXPECT_EQ(kitchen.plates->plates[i]->platesProdcuctList, titles[i]) << "plate " << i;
    EXPECT_EQ(CountNamed(c.tapped), sameName) << "the tapped copy is gone";
}

// Together the cake rows describe three slots: one cream, one of Gift or Tree, and one of SnowMan
// or GingerBread. The last two rows tap a topping whose head item is on no plate.
INSTANTIATE_TEST_SUITE_P(
    Rules, ChristmasRejectedAddOnTest,
    ::testing::Values(RejectedCase{"CandyOnABareCake", Head::Cake, {}, "Gift"},
                      RejectedCase{"SecondCream", Head::Cake, {"Chocolate"}, "BlueCream"},
                      RejectedCase{"GiftAndTreeTogether", Head::Cake, {"Chocolate", "Gift"}, "Tree"},
                      RejectedCase{"SnowManAndGingerBreadTogether", Head::Cake, {"BlueCream", "SnowMan"},
                                   "GingerBread"},
                      RejectedCase{"FourthOnACake", Head::Cake, {"Chocolate", "Gift", "SnowMan"}, "Tree"},
                      RejectedCase{"SecondOnion", Head::Fish, {"Onion"}, "Onion"},
                      RejectedCase{"PotatoesAfterSauce", Head::Soup, {"Sauce"}, "Potatoes"},
                      RejectedCase{"SecondLeaf", Head::Soup, {"GreenLeaf"}, "GreenLeaf"},
                      RejectedCase{"OnionOnASoup", Head::Soup, {}, "Onion"},
                      RejectedCase{"CreamWithNoCake", Head::Fish, {}, "Chocolate"}),
    [](const auto& info) { return std::string(info.param.name); });

// Fills each cake plate with one tap, then taps once more to see what becomes of a cake without a
// plate. This needs every cake plate open, and the third one is hidden before event level 8.
TEST_F(ChristmasTest, CakeGoesStraightToAPlateAndASurplusCakeIsDestroyed) {
    Open();
    for (auto* stove : kitchen.fishStoves) EXPECT_TRUE(stove->isOvenIsEmpty);
    for (size_t i = 0; i < kitchen.cakePlates.size(); ++i) Tap(kitchen.cake);
    for (auto* plate : kitchen.cakePlates) EXPECT_TRUE(plate->isHeadItemIsKeepInPlate);
    for (auto* stove : kitchen.fishStoves) EXPECT_TRUE(stove->isOvenIsEmpty) << "a cake is never cooked";
    EXPECT_TRUE(kitchen.soupPot->isOvenIsEmpty);
    // Counted with the plates already full, so only the surplus cake could change the number.
    const int cakes = CountNamed("Cake");
    Tap(kitchen.cake);
    Frame();
    EXPECT_EQ(CountNamed("Cake"), cakes) << "no plate took it, so it is gone";
}

// `bowls` is how many soup plates one pour must fill when the table is opened at `eventLevel`.
struct PourCase {
    const char* name;
    int eventLevel;
    int bowls;
};

void PrintTo(const PourCase& c, std::ostream* os) { *os << c.name; }

class ChristmasSoupPourTest : public ChristmasTest, public ::testing::WithParamInterface<PourCase> {};

TEST_P(ChristmasSoupPourTest, PotPoursOneBowlPerLevelByItselfAndNeverBurns) {
    const PourCase& c = GetParam();
    Open(c.eventLevel);
    PourSoup();
    EXPECT_EQ(HeadsOn(kitchen.soupPlates), c.bowls);
    for (auto* plate : kitchen.soupPlates) {
        // At lower levels some soup plates stay empty, and only the filled ones are expected to be
        // a soup dish.
        if (plate->isHeadItemIsKeepInPlate) {
            EXPECT_EQ(plate->serveIdentifier, Dish("soup"));
        }
    }
    // Leaves the poured soups standing for half a minute, so that one able to burn would have time
    // to show it.
    Seconds(30.0f);
    // Walks the whole scene instead of the plates, so a soup lying elsewhere is checked as well.
    // The path in the message names the one that failed.
    kitchen.root->Walk([](engine::SceneObject& o) {
        if (auto* item = o.GetComponent<EventTable_Soup>()) {
            EXPECT_FALSE(item->isBurn) << o.Path();
        }
    });
}

// Levels 7 and 8 sit on either side of the first step, and 15 is where the second one begins.
INSTANTIATE_TEST_SUITE_P(Levels, ChristmasSoupPourTest,
                         ::testing::Values(PourCase{"BeforeTheFirstStep", 7, 1}, PourCase{"AfterTheFirstStep", 8, 2},
                                           PourCase{"AfterTheSecondStep", 15, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Event level 15 gives three bowls a pour. The first pour takes the three soup plates, so the
// second has nowhere to go, and the last tap shows that the pot was not left blocked by it.
TEST_F(ChristmasTest, BowlsWithNoFreeSoupPlateAreDestroyedAndThePotIsFreeAgain) {
    Open(15);
    PourSoup();
    ASSERT_EQ(HeadsOn(kitchen.soupPlates), 3);
    const int soups = CountNamed("Soup");
    PourSoup();
    EXPECT_EQ(CountNamed("Soup"), soups) << "three more bowls had nowhere to go";
    EXPECT_TRUE(kitchen.soupPot->isOvenIsEmpty);
    Tap(kitchen.soup);
    EXPECT_FALSE(kitchen.soupPot->isOvenIsEmpty) << "the pot takes the next soup";
}

TEST_F(ChristmasTest, JuiceRunMakesThreeGlassesAndTheSurplusIsDestroyed) {
    Open(7);  // one glass spot: the holders grow at the event steps
    // The waits below are measured with makingTime[0], so the machine has to be running at that
    // time. The check is fatal because a different duration would make the limit meaningless.
    ASSERT_EQ(kitchen.juiceMachine->makingTime[0], kitchen.juiceMachine->durationToMake);
    const int before = CountNamed("GlassTemplate");
    // Stops as soon as a glass stands on a spot; the extra second is only slack before giving up.
    SecondsUntil([this] { return FullGlassSpots() > 0; }, kitchen.juiceMachine->makingTime[0] + 1.0f);
    Frame();
    EXPECT_EQ(FullGlassSpots(), 1);
    // The run makes three glasses, one stays on the single spot and two go, which leaves the scene
    // one glass richer than before.
    EXPECT_EQ(CountNamed("GlassTemplate"), before + 1) << "two of the three glasses had no spot";
}

TEST_F(ChristmasTest, JuiceRunFillsThreeSpotsOnceTheHoldersHaveGrown) {
    Open(15);
    // The first run takes the making time set on the scene, the level-0 one.
    SecondsUntil([this] { return FullGlassSpots() > 0; }, kitchen.juiceMachine->makingTime[0] + 1.0f);
    // Counted at the very moment the first spot fills, so the run has to place its three glasses
    // together.
    EXPECT_EQ(FullGlassSpots(), 3);
}

// `level` is both the expected upgrade number and the index into the per-level value lists.
struct StepCase {
    const char* name;
    int eventLevel;
    int level;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class ChristmasEventStepTest : public ChristmasTest, public ::testing::WithParamInterface<StepCase> {};

// Opens the table at an event level and compares prices, looks, timings and unlocks with the
// entries for the expected step. No upgrade is bought here, so the event level alone has to move
// them.
TEST_P(ChristmasEventStepTest, LookPriceAndTimingsFollowEventProgress) {
    const StepCase& c = GetParam();
    Open(c.eventLevel);
    // Picks the entry for the expected step from a price list or a timing list alike. The lists
    // need three entries, as the cases reach index 2.
    const auto at = [&c](const auto& values) { return values[static_cast<size_t>(c.level)]; };
    EXPECT_EQ(kitchen.fish->advanceNumber, c.level);
    EXPECT_EQ(kitchen.fish->itemCost, at(kitchen.fish->pricesUp));
    EXPECT_EQ(kitchen.fish->thisItemImage->sprite, "christmas/fish_source_" + std::to_string(c.level));
    EXPECT_EQ(kitchen.cake->itemCost, at(kitchen.cake->pricesUp));
    EXPECT_EQ(kitchen.fishStoves[0]->enhancementNumber, c.level);
    EXPECT_FLOAT_EQ(kitchen.fishStoves[0]->CookingDuration, at(kitchen.fishStoves[0]->cookingTimeUp));
    EXPECT_FLOAT_EQ(kitchen.fishStoves[0]->combustionDuration, at(kitchen.fishStoves[0]->burniningTimeUp));
    EventTableItemsAddons* chocolate = Topping("Chocolate");
    EXPECT_EQ(chocolate->advanceNumber, c.level);
    EXPECT_EQ(chocolate->itemCost, at(chocolate->pricesUp));
    EXPECT_EQ(chocolate->howItemsLooksInPlatePngs, "christmas/chocolate_plate_" + std::to_string(c.level));
    EXPECT_EQ(kitchen.cakePlates[0]->advanceNumber, c.level);
    EXPECT_EQ(kitchen.cakePlates[2]->Object().ActiveSelf(), c.level >= 1) << "the third cake plate opens at step 1";
    // A locked stove differs from a locked plate: the stove stays visible under its lock picture,
    // while the third cake plate is hidden altogether.
    EXPECT_EQ(kitchen.fishStoves[1]->isOvenIsUnlock, c.level >= 1);
    EXPECT_TRUE(kitchen.fishStoves[1]->Object().ActiveSelf()) << "a locked fish stove is shown";
    EXPECT_EQ(kitchen.fishStoves[1]->lockImg->ActiveSelf(), c.level < 1);
    Frame();  // the juice machine refreshes itself when it first runs
    EXPECT_EQ(kitchen.juiceGlass->itemCost, at(kitchen.juiceGlass->pricesUp));
    EXPECT_FLOAT_EQ(kitchen.juiceMachine->durationToMake, at(kitchen.juiceMachine->makingTime));
}

// The pairs 7 and 8, and 14 and 15, straddle the two steps. Level 22 shows that progress beyond
// the second step stays at index 2 and does not run off the lists.
INSTANTIATE_TEST_SUITE_P(Steps, ChristmasEventStepTest,
                         ::testing::Values(StepCase{"LevelTwo", 2, 0}, StepCase{"JustBeforeTheFirstStep", 7, 0},
                                           StepCase{"AtTheFirstStep", 8, 1}, StepCase{"JustBeforeTheSecondStep", 14, 1},
                                           StepCase{"AtTheSecondStep", 15, 2}, StepCase{"PastTheLine", 22, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 4 lies between openings: fish and onion are out, while the soup and blue cream are still
// hidden. The pot has to be hidden along with the soup that goes into it.
TEST_F(ChristmasTest, ItemsOpenAtTheirEventLevel) {
    Open(4);
    EXPECT_FALSE(kitchen.soup->Object().ActiveSelf());
    EXPECT_FALSE(kitchen.soupPot->Object().ActiveSelf());
    EXPECT_TRUE(Topping("Onion")->Object().ActiveSelf());
    EXPECT_FALSE(Topping("BlueCream")->Object().ActiveSelf());
    EXPECT_TRUE(kitchen.fish->Object().ActiveSelf());
}

// Compares picture layers in order, since a layer in the wrong place would be a different picture.
TEST_F(ChristmasTest, OrderPicturesShowEveryPartOfTheDish) {
    Open();
    const EvenTableServingItemsController& p = *kitchen.servingItems;
    const auto names = [&p](const char* dish) {
        std::vector<std::string> out;
        // Layers hands back pointers to strings; copying the text makes the comparison one of
        // sprite names, not of addresses.
        for (const std::string* s : p.Layers(Dish(dish))) out.push_back(*s);
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(names("fishLemonSauce"), (V{p.fishSP, p.lemonSauceSP})) << "lemon sauce, not onion";
    EXPECT_EQ(names("fishOnion"), (V{p.fishSP, p.onionSP}));
    EXPECT_EQ(names("fishOnionLemonSauce"), (V{p.fishSP, p.onionSP, p.lemonSauceSP}));
    EXPECT_EQ(names("soupSauceGreenLeaf"), (V{p.soupBowlSP, p.soupSauceSP, p.greenLeafSP}));
    EXPECT_EQ(names("cakeChocoGift"), (V{p.chocolateCakeSP, p.giftCandiesSP}));
    // The layer order need not follow the dish name: here the snowman comes before the tree.
    EXPECT_EQ(names("cakeBlueCreamTreeSnowMan"), (V{p.blueCakeSP, p.snowManSP, p.treeSP}));
    // Goes through the catalogue itself, so a dish added there without a picture fails this test.
    for (const std::string& dish : ServeItemCatalog::Instance().DishNames(ServeItemCatalog::EventTableNo))
        EXPECT_FALSE(p.Layers(Dish(dish.c_str())).empty()) << dish << " has a picture";
}

}  // namespace
}  // namespace christmastest
