// The seafood restaurant's stations: its eight plate recipes with toppings in
// either order, the add-on rules, pot, grill, wine and mixer timings, the
// mixer that waits for a tap, the order pictures, and the counts and looks of
// upgrades 0, 1 and 2.
#include "kitchen/restaurants/seafood/SeafoodFixture.h"

namespace seafoodtest {
namespace {

enum class AddOn { Lemon, Minies, Asparagus, Vinegar };

// The tests name toppings by enum because the kitchen, and so its sources, does not exist yet when
// the parameter tables are built.
ItemsAddons* Source(const SeaFoodKitchen& kitchen, AddOn addOn) {
    switch (addOn) {
        case AddOn::Lemon: return kitchen.lemon;
        case AddOn::Minies: return kitchen.minies;
        case AddOn::Asparagus: return kitchen.asparagus;
        case AddOn::Vinegar: return kitchen.vinegar;
    }
    // Reached just for a value outside the enum; the function still needs a return on that path.
    return nullptr;
}

struct RecipeCase {
    const char* name;
    bool lobster;
    // Tapped in this order, so two rows with the same toppings swapped check that order does not
    // matter.
    std::vector<AddOn> addOns;  // after the head item
    const char* dish;
    int cost;
};

// GoogleTest finds this overload by argument type and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const RecipeCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds just the parameter. SeafoodTest already brings the ::testing::Test base,
// which TestWithParam would bring a second time.
class SeafoodRecipeTest : public SeafoodTest, public ::testing::WithParamInterface<RecipeCase> {};

TEST_P(SeafoodRecipeTest, HeadItemThenToppingsInAnyOrderMakeTheDish) {
    const RecipeCase& c = GetParam();
    Open();
    Plate* plate = c.lobster ? LobsterOnPlate() : FishOnPlate();
    ASSERT_NE(plate, nullptr);
    // The taps name no plate: the kitchen has to choose it, and the one plate holding a head item
    // is the one checked below.
    for (AddOn a : c.addOns) Tap(Source(kitchen, a));

    EXPECT_EQ(plate->serveIdentifier, Dish(c.dish));
    EXPECT_EQ(plate->itemCost, c.cost);
    // The head item is in the list too, so a fish with lemon and minies has 1 + 2 = 3 entries.
    EXPECT_EQ(plate->platesProdcuctList.size(), 1 + c.addOns.size());
    EXPECT_TRUE(Listed(plate));

    // The plate's own state is checked above, before this order exists, because serving empties
    // the plate.
    customers->orders = {Dish(c.dish)};
    Tap(plate);
    ASSERT_EQ(customers->delivered.size(), 1u);
    EXPECT_EQ(customers->delivered[0].cost, c.cost);
    EXPECT_EQ(customers->delivered[0].counter, c.lobster ? InsideGameRewardOnCompletingGoals::ServeLobster
                                                         : InsideGameRewardOnCompletingGoals::ServeFish);
    // A frame runs before the count, so the plate is judged after the serving has been processed
    // and not in the middle of the tap.
    Frame();
    EXPECT_EQ(plate->parentOfItem->ChildCount(), 0u) << "a served plate is empty";
}

// Costs add up from the parts: lobster 5, asparagus 2 and vinegar 3 give 10; fish 4, lemon 2 and
// minies 2 give 8. A changed price therefore touches each row that contains that part.
INSTANTIATE_TEST_SUITE_P(
    Recipes, SeafoodRecipeTest,
    ::testing::Values(RecipeCase{"PlainLobster", true, {}, "loobster", 5},
                      RecipeCase{"LobsterAsparagus", true, {AddOn::Asparagus}, "loobsterAsparagus", 7},
                      RecipeCase{"LobsterVinegar", true, {AddOn::Vinegar}, "loobsterVinager", 8},
                      RecipeCase{"AsparagusThenVinegar", true, {AddOn::Asparagus, AddOn::Vinegar},
                                 "loobsterAsparagusVinager", 10},
                      RecipeCase{"VinegarThenAsparagus", true, {AddOn::Vinegar, AddOn::Asparagus},
                                 "loobsterAsparagusVinager", 10},
                      RecipeCase{"PlainFish", false, {}, "fish", 4},
                      RecipeCase{"FishLemon", false, {AddOn::Lemon}, "fishLemon", 6},
                      RecipeCase{"FishMinies", false, {AddOn::Minies}, "fishMines", 6},
                      RecipeCase{"LemonThenMinies", false, {AddOn::Lemon, AddOn::Minies}, "fishLemonMinies", 8},
                      RecipeCase{"MiniesThenLemon", false, {AddOn::Minies, AddOn::Lemon}, "fishLemonMinies", 8}),
    [](const auto& info) { return std::string(info.param.name); });

struct RejectedCase {
    const char* name;
    bool fish, lobster;            // a cooked head item on the first plate of its line first
    std::vector<AddOn> before;     // toppings tapped next
    AddOn tapped;
    // Scene object name of the tapped copy, which CountNamed uses to see whether the copy is still
    // there.
    const char* copyName;
};

void PrintTo(const RejectedCase& c, std::ostream* os) { *os << c.name; }

class SeafoodRejectedAddOnTest : public SeafoodTest, public ::testing::WithParamInterface<RejectedCase> {};

// Compares the kitchen before and after one tap. In SecondLemon the fish plate already lists its
// lemon, so the second tap must leave that list as it was and add no lasting object named "Lemon".
TEST_P(SeafoodRejectedAddOnTest, AddOnTheRulesRejectIsDestroyedAndNoPlateChanges) {
    const RejectedCase& c = GetParam();
    Open();
    if (c.fish) FishOnPlate();
    if (c.lobster) LobsterOnPlate();
    for (AddOn a : c.before) Tap(Source(kitchen, a));
    // Holds copies of the lists, not references, so a topping wrongly added by the tap shows up as
    // a difference. Both fish and lobster plates are covered.
    std::vector<std::vector<std::string>> titles;
    for (const auto& ref : kitchen.plates->plates) titles.push_back(ref->platesProdcuctList);
    // Counted after the earlier toppings, so objects that already carry the name appear on both
    // sides and just a leftover copy would raise the number.
    const int sameName = CountNamed(c.copyName);

    Tap(Source(kitchen, c.tapped));
    // Gives the rejected copy a frame to disappear before it is counted.
    Frame();
    for (size_t i = 0; i < kitchen.plates->plates.size(); ++i)
        EXPECT_EQ(kitchen.plates->plates[i]->platesProdcuctList, titles[i]) << "plate " << i;
    EXPECT_EQ(CountNamed(c.copyName), sameName) << "the tapped copy is gone";
}

// The rows cover a topping with no head item, a repeated topping and a topping that belongs to the
// other head item. The last row taps minies again on a fish that already has both of its toppings.
INSTANTIATE_TEST_SUITE_P(
    Rules, SeafoodRejectedAddOnTest,
    ::testing::Values(RejectedCase{"LemonOnEmptyPlates", false, false, {}, AddOn::Lemon, "Lemon"},
                      RejectedCase{"SecondLemon", true, false, {AddOn::Lemon}, AddOn::Lemon, "Lemon"},
                      RejectedCase{"SecondVinegar", false, true, {AddOn::Vinegar}, AddOn::Vinegar, "Vinegar"},
                      RejectedCase{"AsparagusOnAFish", true, false, {}, AddOn::Asparagus, "Asparagus"},
                      RejectedCase{"MiniesOnALobster", false, true, {}, AddOn::Minies, "Minies"},
                      RejectedCase{"ThirdToppingOnAFullFish", true, false, {AddOn::Lemon, AddOn::Minies},
                                   AddOn::Minies, "Minies"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeafoodTest, CookedFishGoesToTheNextFishPlateNeverToALobsterPlate) {
    Open();
    FishOnPlate();
    // FishOnPlate would return the first plate again, so the second fish is cooked directly and
    // the plates are checked by their flags.
    CookAndMove(TapHead(kitchen.fish, kitchen.fishGrills));
    EXPECT_TRUE(kitchen.fishPlates[0]->isHeadItemIsKeepInPlate);
    EXPECT_TRUE(kitchen.fishPlates[1]->isHeadItemIsKeepInPlate);
    for (auto* plate : kitchen.lobsterPlates) EXPECT_FALSE(plate->isHeadItemIsKeepInPlate);
}

TEST_F(SeafoodTest, LobsterGoesOnlyIntoALobsterPot) {
    Open();
    // TapHead searches just the pots here, so a non-null result proves that a pot took the
    // lobster; the grills are checked separately.
    CookingItem* lobster = TapHead(kitchen.lobster, kitchen.lobsterPots);
    ASSERT_NE(lobster, nullptr);
    EXPECT_TRUE(Cooking(kitchen.fishGrills).empty());
}

// Seconds from the tap (or the wine cooler's first run) until the item is ready.
struct TimingCase {
    const char* name;
    enum What { Fish, Lobster, Wine, Salad } what;
    // Cooking or machine time alone. For fish and lobster the test adds kArrival, so 7.0 here
    // means cooked 7.3 s after the tap.
    float ready;
};

void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class SeafoodTimingTest : public SeafoodTest, public ::testing::WithParamInterface<TimingCase> {};

// Wine and salad are timed by their holder filling up and return early, since the burn check needs
// a CookingItem. Fish and lobster are timed twice, to cooked and then to burnt.
TEST_P(SeafoodTimingTest, ItemIsReadyOnTimeAndCookedItemsBurnTenSecondsLater) {
    const TimingCase& c = GetParam();
    Open();
    if (c.what == TimingCase::Wine || c.what == TimingCase::Salad) {
        if (c.what == TimingCase::Salad) {
            // The mixer gets its first frame before the tap, because machines refresh themselves
            // when they first run.
            Frame();
            Tap(kitchen.mixer);
        }
        // Both arms are cast to the shared base class so that the conditional expression has one
        // type.
        ReadyToDeliverHolder* holder = c.what == TimingCase::Wine
                                           ? static_cast<ReadyToDeliverHolder*>(kitchen.wineSpot)
                                           : static_cast<ReadyToDeliverHolder*>(kitchen.bowlSpots[0]);
        // The wait may last 2 s beyond the expected time, far more than the 0.35 s tolerance, so a
        // late item is measured as late.
        const float took = SecondsUntil([holder] { return !holder->isHolderFree; }, c.ready + 2.0f);
        EXPECT_NEAR(took, c.ready, 0.35f);
        return;
    }
    CookingItem* item = c.what == TimingCase::Fish ? TapHead(kitchen.fish, kitchen.fishGrills)
                                                   : TapHead(kitchen.lobster, kitchen.lobsterPots);
    ASSERT_NE(item, nullptr);
    const float cooked = SecondsUntil([item] { return item->isCooked; }, c.ready + 2.0f);
    EXPECT_NEAR(cooked, kArrival + c.ready, 0.1f);
    // This clock starts when the item is cooked, not at the tap, so burning falls about 7.3 + 10 =
    // 17.3 s after the tap.
    const float burnt = SecondsUntil([item] { return item->isBurn; }, kBurn + 2.0f);
    EXPECT_NEAR(burnt, kBurn, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Timings, SeafoodTimingTest,
                         ::testing::Values(TimingCase{"FishSevenSeconds", TimingCase::Fish, 7.0f},
                                           TimingCase{"LobsterSevenSeconds", TimingCase::Lobster, 7.0f},
                                           TimingCase{"WineSevenSeconds", TimingCase::Wine, 7.0f},
                                           TimingCase{"SaladSevenSecondsAfterTheTap", TimingCase::Salad, 7.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeafoodTest, MixerStaysIdleUntilTappedAndIgnoresTapsDuringItsRun) {
    Open();
    // Waits 8 s, one second longer than a run, so a mixer that started by itself would have filled
    // a spot by now.
    Seconds(kMix + 1.0f);
    EXPECT_FALSE(kitchen.mixer->isMachineIsStart) << "no run at level start";
    EXPECT_EQ(FullBowlSpots(), 0);

    Tap(kitchen.mixer);
    EXPECT_TRUE(kitchen.mixer->isMachineIsStart);
    // Stops 5 s into the 7 s run, which leaves 2 s. Had the second tap restarted the mixer, the
    // bowl would need another 7 s and the 4 s wait below would end without it.
    Seconds(kMix - 2.0f);
    Tap(kitchen.mixer);  // a tap during the run neither restarts nor queues one
    const float rest = SecondsUntil([this] { return FullBowlSpots() > 0; }, 4.0f);
    EXPECT_NEAR(rest, 2.0f, 0.35f) << "the run ends when the first tap said";
    EXPECT_FALSE(kitchen.mixer->isMachineIsStart) << "nothing was queued";
    EXPECT_EQ(FullBowlSpots(), 1) << "mixer level 0 makes one bowl";
}

TEST_F(SeafoodTest, JugTurnsWhileTheMixerRunsAndRestsAfter) {
    Open();
    Frame();
    engine::Image* jug = kitchen.mixer->fruitMixInJugImage.Get();
    ASSERT_NE(jug, nullptr);
    EXPECT_EQ(jug->sprite, "seafood/mixer_jug");
    Tap(kitchen.mixer);
    // 1.05 s stays off a multiple of the 0.1 s picture step, so a small timing error does not
    // decide which picture is showing.
    Seconds(1.05f);
    EXPECT_NE(jug->sprite.find("seafood/mixer_jug_turn_"), std::string::npos) << jug->sprite;
    // A copy is needed because the mixer changes the sprite name in place.
    const std::string frame = jug->sprite;
    Seconds(0.1f);
    EXPECT_NE(jug->sprite, frame) << "the next frame shows 0.1 s later";
    SecondsUntil([this] { return FullBowlSpots() > 0; }, kMix);
    // Leaves the jug a moment to go back to its resting picture after the bowl appears.
    Seconds(0.3f);
    EXPECT_EQ(jug->sprite, "seafood/mixer_jug");
}

TEST_F(SeafoodTest, ServedBowlRestartsTheMixerAndSurplusBowlsAreDestroyed) {
    // Set before Open, so the level starts with the upgraded mixer.
    SetUpgrade(GameConstentController::Rest4_FruitMix_MachineUpgrade, 1);
    Open();
    Frame();
    Tap(kitchen.mixer);
    SecondsUntil([this] { return FullBowlSpots() == 2; }, kMix + 1.0f);
    ASSERT_EQ(FullBowlSpots(), 2) << "mixer level 1 makes two bowls";

    // Looks under the first spot for a bowl that is marked as placed; other children of the spot
    // are skipped.
    ReadyToServeItem* bowl = nullptr;
    for (const auto& child : kitchen.bowlSpots[0]->Owner()->Children())
        if (auto* b = child->GetComponent<Restaurant4_FruitMix_Bowl>(); b && b->isPlacedOnHolder) bowl = b;
    ASSERT_NE(bowl, nullptr);
    customers->orders = {Dish("mixVegitable")};
    Tap(bowl);
    ASSERT_EQ(customers->delivered.size(), 1u);
    EXPECT_EQ(customers->delivered[0].cost, 4);
    EXPECT_TRUE(kitchen.mixer->isMachineIsStart) << "serving a bowl starts the next run";

    // One of the two bowls was served, so one remains and the new run makes two more: 1 + 2 = 3
    // bowls for two places. One fills the freed spot and the surplus one has to go.
    SecondsUntil([this] { return !kitchen.mixer->isMachineIsStart; }, kMix + 1.0f);
    Frame();
    EXPECT_EQ(FullBowlSpots(), 2);
    EXPECT_EQ(CountNamed("BowlTemplate"), 3) << "the template and two bowls; the one with no spot is gone";
}

struct UpgradeCase {
    int level;
    // Numbers of usable stations expected at this level, and the bowls from a single mixer run.
    int fishGrills, lobsterPots, fishPlates, lobsterPlates, bowlsPerRun;
};

void PrintTo(const UpgradeCase& c, std::ostream* os) { *os << "Upgrade" << c.level; }

class SeafoodUpgradeTest : public SeafoodTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(SeafoodUpgradeTest, UpgradesChangeHowManyStationsThereAreAndHowTheyLook) {
    const UpgradeCase& c = GetParam();
    using GCC = GameConstentController;
    // The listed upgrades are raised together and before Open, so one level number predicts the
    // counts and the sprite names below.
    for (const std::string& key :
         {GCC::Rest4_FishStoveUpgrade, GCC::Rest4_LoobsterStoveUpgrade, GCC::Rest4_FishPlatesUpgrade,
          GCC::Rest4_LoobsterPLatesUpgrade, GCC::Rest4_FruitMix_MachineUpgrade, GCC::Rest4_DrinkMachineUpgrade,
          GCC::Rest4_FishUpgrade, GCC::Rest4_LemonUpgrade, GCC::Rest4_LoobsterUpgrade, GCC::Rest4_WineUpgrade})
        SetUpgrade(key, c.level);
    Open();
    Frame();
    const std::string n = std::to_string(c.level);
    // A station counts when it is both unlocked and visible, so one that is unlocked but hidden,
    // or shown but locked, lowers the total.
    auto stove = [](const Stove& s) { return s.isOvenIsUnlock && s.Object().ActiveInHierarchy(); };
    auto plate = [](const Plate& p) { return p.isplateIsAbleToUse && p.Object().ActiveInHierarchy(); };
    int fishGrills = 0, lobsterPots = 0, fishPlates = 0, lobsterPlates = 0;
    for (auto* s : kitchen.fishGrills) fishGrills += stove(*s) ? 1 : 0;
    for (auto* s : kitchen.lobsterPots) lobsterPots += stove(*s) ? 1 : 0;
    for (auto* p : kitchen.fishPlates) fishPlates += plate(*p) ? 1 : 0;
    for (auto* p : kitchen.lobsterPlates) lobsterPlates += plate(*p) ? 1 : 0;
    EXPECT_EQ(fishGrills, c.fishGrills);
    EXPECT_EQ(lobsterPots, c.lobsterPots);
    EXPECT_EQ(fishPlates, c.fishPlates);
    EXPECT_EQ(lobsterPlates, c.lobsterPlates);

    // Sprite names end in the upgrade level, for example "seafood/fish_grill_2" at level 2. The
    // first station of a line stands for the others.
    EXPECT_EQ(kitchen.fishGrills[0]->ovenViewImage->sprite, "seafood/fish_grill_" + n);
    EXPECT_EQ(kitchen.lobsterPots[0]->ovenViewImage->sprite, "seafood/lobster_pot_" + n);
    EXPECT_EQ(kitchen.fishPlates[0]->thisItemImage->sprite, "seafood/fish_dish_" + n);
    EXPECT_EQ(kitchen.lemon->thisItemImage->sprite, "seafood/lemon_source_" + n);
    EXPECT_EQ(kitchen.fish->cookedSprite, "seafood/fish_cooked_" + n);
    EXPECT_EQ(kitchen.mixer->thisItemImage->sprite, "seafood/mixer_" + n);
    EXPECT_EQ(kitchen.wineCooler->thisItemImage->sprite, "seafood/wine_cooler_" + n);
    EXPECT_EQ(kitchen.servingItems->currentlemonSprites, "seafood/lemon_plate_" + n);
    EXPECT_EQ(kitchen.servingItems->currentWineSprite, "seafood/wine_glass_" + n);

    // The spots are empty until this tap, so the number of full spots after the run equals the
    // bowls it made. The wait relies on the tap setting isMachineIsStart at once; otherwise it
    // would end immediately.
    Tap(kitchen.mixer);
    SecondsUntil([this] { return !kitchen.mixer->isMachineIsStart; }, kMix + 1.0f);
    EXPECT_EQ(FullBowlSpots(), c.bowlsPerRun);
}

// Read {1, 3, 2, 2, 2, 2} as upgrade 1 with three grills, two pots, two fish plates, two lobster
// plates and two bowls per run.
INSTANTIATE_TEST_SUITE_P(Levels, SeafoodUpgradeTest,
                         ::testing::Values(UpgradeCase{0, 2, 1, 2, 1, 1}, UpgradeCase{1, 3, 2, 2, 2, 2},
                                           UpgradeCase{2, 3, 3, 3, 3, 3}),
                         [](const auto& info) { return "Upgrade" + std::to_string(info.param.level); });

struct MenuCase {
    int level;
    // Compared as an ordered list, so the names must follow the order of the list in the test, not
    // the order in which they unlock.
    std::vector<std::string> shown;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << "Level" << c.level; }

class SeafoodMenuTest : public SeafoodTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(SeafoodMenuTest, EachPartOfTheMenuComesOnTheCounterAtItsLevel) {
    const MenuCase& c = GetParam();
    Open(c.level);
    Frame();  // machines refresh (and hide before their level) when they first run
    std::vector<std::string> shown;
    // An object that is missing and one that is inactive both count as not shown. The first pot
    // and the first lobster plate stand for their lines.
    for (const char* name : {"Fish", "Lemon", "Minies", "Lobster", "LobsterPot1", "LobsterPlate1", "Asparagus",
                             "Vinegar", "SaladMixer", "WineCooler"})
        if (engine::SceneObject* o = kitchen.root->Find(name); o && o->ActiveInHierarchy()) shown.push_back(name);
    EXPECT_EQ(shown, c.shown);
}

// Each row repeats what earlier levels showed and adds to it: lemon at 2, the lobster line at 3,
// and the salad mixer at 7. Level 6 is the first row here with minies, asparagus and vinegar.
INSTANTIATE_TEST_SUITE_P(
    Levels, SeafoodMenuTest,
    ::testing::Values(MenuCase{1, {"Fish", "WineCooler"}}, MenuCase{2, {"Fish", "Lemon", "WineCooler"}},
                      MenuCase{3, {"Fish", "Lemon", "Lobster", "LobsterPot1", "LobsterPlate1", "WineCooler"}},
                      MenuCase{6, {"Fish", "Lemon", "Minies", "Lobster", "LobsterPot1", "LobsterPlate1", "Asparagus",
                                   "Vinegar", "WineCooler"}},
                      MenuCase{7, {"Fish", "Lemon", "Minies", "Lobster", "LobsterPot1", "LobsterPlate1", "Asparagus",
                                   "Vinegar", "SaladMixer", "WineCooler"}}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

struct PictureCase {
    const char* dish;
    // Sprite names from the bottom layer to the top; their order is part of the check.
    std::vector<std::string> layers;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.dish; }

class SeafoodOrderPictureTest : public SeafoodTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(SeafoodOrderPictureTest, OrderPictureStacksTheDishLayersBottomFirst) {
    const PictureCase& c = GetParam();
    // Vinegar alone is raised to 1, so its layer must end in _1 while the others end in _0. This
    // shows that a layer follows its own upgrade.
    SetUpgrade(GameConstentController::Rest4_VinagerUpgrade, 1);
    Open();
    std::vector<std::string> layers;
    // Layers returns pointers, so the strings are copied out to compare names instead of
    // addresses.
    for (const std::string* sprite : kitchen.servingItems->Layers(Dish(c.dish))) layers.push_back(*sprite);
    EXPECT_EQ(layers, c.layers);
}

// A plated dish stacks the dish, the head item and then its toppings, with lemon below minies and
// asparagus below vinegar. Wine and salad are a single picture.
INSTANTIATE_TEST_SUITE_P(
    Dishes, SeafoodOrderPictureTest,
    ::testing::Values(
        PictureCase{"wine", {"seafood/wine_glass_0"}},
        PictureCase{"loobster", {"seafood/lobster_dish_0", "seafood/lobster_plate_0"}},
        PictureCase{"loobsterAsparagus",
                    {"seafood/lobster_dish_0", "seafood/lobster_plate_0", "seafood/asparagus_plate_0"}},
        PictureCase{"loobsterVinager", {"seafood/lobster_dish_0", "seafood/lobster_plate_0", "seafood/vinegar_plate_1"}},
        PictureCase{"loobsterAsparagusVinager",
                    {"seafood/lobster_dish_0", "seafood/lobster_plate_0", "seafood/asparagus_plate_0",
                     "seafood/vinegar_plate_1"}},
        PictureCase{"fish", {"seafood/fish_dish_0", "seafood/fish_plate_0"}},
        PictureCase{"fishLemon", {"seafood/fish_dish_0", "seafood/fish_plate_0", "seafood/lemon_plate_0"}},
        PictureCase{"fishMines", {"seafood/fish_dish_0", "seafood/fish_plate_0", "seafood/minies_plate_0"}},
        PictureCase{"fishLemonMinies",
                    {"seafood/fish_dish_0", "seafood/fish_plate_0", "seafood/lemon_plate_0", "seafood/minies_plate_0"}},
        PictureCase{"mixVegitable", {"seafood/salad_bowl_0"}}),
    [](const auto& info) { return std::string(info.param.dish); });

}  // namespace
}  // namespace seafoodtest
