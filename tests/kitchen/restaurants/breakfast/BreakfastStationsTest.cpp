// The breakfast house's stations: its five crepe recipes, the topping rules,
// the order pictures and the looks chosen by level and upgrade.
#include "audio/MusicAndSoundsController.h"
#include "engine/platform/Audio.h"
#include "engine/platform/SilentAudio.h"
#include "kitchen/KitchenFixture.h"
#include "kitchen/UpgradeSprites.h"

namespace kitchentest {
namespace {

using BreakfastTest = KitchenTest;

// Names a topping without a pointer, because the parameter tables below are built before any
// kitchen exists. Source turns the name into the real object once a test has opened its kitchen.
enum class Topping { Chocolate, Strawberry, WhiteCream, Blueberries };

// Looks the source up in the kitchen passed in, so it must be called after Open has filled that
// kitchen. The returned pointer belongs to the scene and is not to be deleted.
ItemsAddons* Source(const BreakfastKitchen& kitchen, Topping topping) {
    switch (topping) {
        case Topping::Chocolate: return kitchen.chocolate;
        case Topping::Strawberry: return kitchen.strawberry;
        case Topping::WhiteCream: return kitchen.whiteCream;
        case Topping::Blueberries: return kitchen.blueberries;
    }
    // Reached only with a value outside the four enumerators; it gives that path a defined result.
    return nullptr;
}

// One dish and the taps that make it. The toppings are in tap order, and titles holds one entry
// for the crepe followed by one for each topping in the same order.
struct RecipeCase {
    // Becomes the last part of the test's name, so it has to be unique within the suite and use
    // only letters, digits and underscores.
    const char* name;
    std::vector<Topping> toppings;
    // Key passed to Dish for the catalogue lookup. It must match the catalogue's spelling letter
    // for letter, odd spellings included.
    const char* dish;
    int cost;
    std::vector<std::string> titles;
};

// GoogleTest finds this overload by the argument's type and prints the case name in its messages
// instead of the bytes of the struct.
void PrintTo(const RecipeCase& c, std::ostream* os) { *os << c.name; }

class BreakfastRecipeTest : public KitchenTest, public ::testing::WithParamInterface<RecipeCase> {};

// Builds one dish by taps and checks the plate's state first, then the delivery. A failure
// therefore shows whether recognising the dish or handing it over went wrong.
TEST_P(BreakfastRecipeTest, CrepeWithItsToppingsIsRecognisedAndServed) {
    const RecipeCase& c = GetParam();
    Open();
    Restaurant1CrapePlate* plate = CrapeOnPlate();
    ASSERT_NE(plate, nullptr);
    // The order counts: strawberry is accepted on a chocolate crepe but refused on a plain one, so
    // swapping the two taps would yield a different dish.
    for (Topping t : c.toppings) Tap(Source(kitchen, t));
    EXPECT_EQ(plate->serveIdentifier, Dish(c.dish));
    EXPECT_EQ(plate->itemCost, c.cost);
    EXPECT_EQ(plate->platesProdcuctList, c.titles);
    // The crepe's own picture is one child and each topping adds one, so the chocolate and
    // strawberry case must hold 1 + 2 = 3.
    EXPECT_EQ(plate->parentOfItem->ChildCount(), 1 + c.toppings.size());
    EXPECT_TRUE(Listed(plate));

    // The order is placed after the plate has been checked, and it is the sole order, so the tap
    // on the plate can lead to exactly one delivery.
    customers->orders = {Dish(c.dish)};
    Tap(plate);
    // Fatal on purpose: the next lines read delivered[0], which does not exist if nothing was
    // served.
    ASSERT_EQ(customers->delivered.size(), 1u);
    EXPECT_EQ(customers->delivered[0].dish, Dish(c.dish));
    EXPECT_EQ(customers->delivered[0].cost, c.cost);
}

// A plain crepe costs 3 and each topping adds 3, which gives 6 with one topping and 9 with two.
// The titles are compared as literal strings, so the mix of Res1_ and Rest1_ prefixes matters.
INSTANTIATE_TEST_SUITE_P(
    Recipes, BreakfastRecipeTest,
    ::testing::Values(
        RecipeCase{"Plain", {}, "crape", 3, {"Rest1_Crape"}},
        RecipeCase{"Chocolate", {Topping::Chocolate}, "crapeChocolate", 6, {"Rest1_Crape", "Res1_Chocolate"}},
        RecipeCase{"WhiteCream", {Topping::WhiteCream}, "crapeWhiteCream", 6, {"Rest1_Crape", "Rest1_Paneer"}},
        RecipeCase{"ChocolateStrawberry",
                   {Topping::Chocolate, Topping::Strawberry},
                   "crapeChocolateStraberry",
                   9,
                   {"Rest1_Crape", "Res1_Chocolate", "Rest1_Strawberry"}},
        RecipeCase{"WhiteCreamBlueberries",
                   {Topping::WhiteCream, Topping::Blueberries},
                   "crapeWhiteBlueBerries",
                   9,
                   {"Rest1_Crape", "Rest1_Paneer", "Rest1_BlueBerries"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A plate state and one tap that must not change it. The toppings in before are expected to be
// accepted; tapped is the one that is refused.
struct RejectedCase {
    const char* name;
    // When false the plate stays empty, which covers toppings tapped before there is a crepe to
    // put them on.
    bool crepeOnPlate;
    std::vector<Topping> before;
    Topping tapped;
    // Scene name shared by the topping's source and its copies. It is counted before and after the
    // tap to find a copy left behind.
    const char* copyName;
};

void PrintTo(const RejectedCase& c, std::ostream* os) { *os << c.name; }

class BreakfastRejectedToppingTest : public KitchenTest, public ::testing::WithParamInterface<RejectedCase> {};

// Works by comparison: the plate is recorded just before the refused tap, and all the recorded
// values must be the same afterwards. This way one body serves empty, half-finished and full
// plates.
TEST_P(BreakfastRejectedToppingTest, ToppingTheRulesRejectIsDestroyedAndThePlateIsUnchanged) {
    const RejectedCase& c = GetParam();
    Open();
    // Taken by index because the cases without a crepe still need a plate to watch.
    Restaurant1CrapePlate* plate = kitchen.crapePlates[0];
    if (c.crepeOnPlate) {
        // The crepe has to land on the watched plate. On another one, the comparison below would
        // look at an empty plate and prove nothing.
        ASSERT_EQ(CrapeOnPlate(), plate);
    }
    for (Topping t : c.before) Tap(Source(kitchen, t));
    // A copy, not a reference; a reference would compare the plate's list with itself and could
    // not fail.
    const std::vector<std::string> titles = plate->platesProdcuctList;
    const ServeItem* dish = plate->serveIdentifier;
    const int cost = plate->itemCost;
    const size_t parts = plate->parentOfItem->ChildCount();
    // The baseline includes the source and any copy already placed, as in ThirdTopping where a
    // strawberry is on the plate. Only the copy made by the next tap could raise it.
    const int sameName = CountNamed(c.copyName);

    Tap(Source(kitchen, c.tapped));
    // Lets one frame pass before counting, so that a removal carried out at the end of the frame
    // has happened.
    Frame();
    EXPECT_EQ(plate->platesProdcuctList, titles);
    EXPECT_EQ(plate->serveIdentifier, dish);
    EXPECT_EQ(plate->itemCost, cost);
    EXPECT_EQ(plate->parentOfItem->ChildCount(), parts);
    EXPECT_EQ(CountNamed(c.copyName), sameName) << "the tapped copy is gone";
    // The refused topping must not slip onto a neighbouring plate either: the watched plate keeps
    // its parts and the others stay at 0.
    for (auto* other : kitchen.crapePlates) EXPECT_EQ(other->parentOfItem->ChildCount(), other == plate ? parts : 0u);
}

// The rules behind the cases: chocolate or white cream needs a crepe without a topping, strawberry
// needs chocolate, blueberries need white cream, and a crepe with two toppings is full.
// ThirdTopping taps strawberry twice, so it also covers a duplicate.
INSTANTIATE_TEST_SUITE_P(
    Rules, BreakfastRejectedToppingTest,
    ::testing::Values(
        RejectedCase{"ChocolateBeforeAnyCrepe", false, {}, Topping::Chocolate, "Chocolate"},
        RejectedCase{"WhiteCreamBeforeAnyCrepe", false, {}, Topping::WhiteCream, "WhiteCream"},
        RejectedCase{"BlueberriesOnAChocolateCrepe", true, {Topping::Chocolate}, Topping::Blueberries, "Blueberries"},
        RejectedCase{"StrawberryOnAWhiteCreamCrepe", true, {Topping::WhiteCream}, Topping::Strawberry, "Strawberry"},
        RejectedCase{"StrawberryOnAPlainCrepe", true, {}, Topping::Strawberry, "Strawberry"},
        RejectedCase{"BlueberriesOnAPlainCrepe", true, {}, Topping::Blueberries, "Blueberries"},
        RejectedCase{"SecondFirstTopping", true, {Topping::Chocolate}, Topping::WhiteCream, "WhiteCream"},
        RejectedCase{"ThirdTopping", true, {Topping::Chocolate, Topping::Strawberry}, Topping::Strawberry, "Strawberry"}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses two plain crepes so that each topping has a choice of plates, and shows that plates are
// tried in index order and skipped when their state refuses the topping.
TEST_F(BreakfastTest, ToppingGoesToTheFirstPlateThatAdmitsIt) {
    Open();
    Restaurant1CrapePlate* first = CrapeOnPlate();
    Restaurant1CrapePlate* second = CrapeOnPlate();
    ASSERT_EQ(first, kitchen.crapePlates[0]);
    ASSERT_EQ(second, kitchen.crapePlates[1]);
    // Both plates would accept chocolate, so the lower index decides and plate 0 gets it.
    Tap(kitchen.chocolate);
    Tap(kitchen.whiteCream);  // the first plate has its first topping: the second takes it
    // Plate 0 holds chocolate and refuses blueberries; plate 1 now has white cream and accepts
    // them.
    Tap(kitchen.blueberries);
    EXPECT_EQ(first->serveIdentifier, Dish("crapeChocolate"));
    EXPECT_EQ(second->serveIdentifier, Dish("crapeWhiteBlueBerries"));
    EXPECT_EQ(first->nameOfAddedAddone, "Chocolate");
    // Still the first topping, although blueberries were added after it; the field does not follow
    // the latest addition.
    EXPECT_EQ(second->nameOfAddedAddone, "WhiteCream");
}

// Taps more often than there are toasters to show both sides: a tap sends a copy while a toaster
// is free, and further taps leave nothing extra in the scene.
TEST_F(BreakfastTest, EveryTapOnTheSourceSendsOneCrepeAndTheSourceStays) {
    // Set before Open, since the kitchen takes its upgrades over when it starts. At this level two
    // toasters accept crepes.
    SetUpgrade(GameConstentController::Rest1_ToastMachineUpgrade, 2);
    Open();
    for (int i = 0; i < 4; ++i) Tap(kitchen.crapeSource);
    Frame();
    EXPECT_EQ(CrapesOnToasters().size(), 2u);
    // Copies keep the name of their source, so the count is 1 source + 2 crepes = 3. The two
    // surplus taps would make it 5 if their copies stayed.
    EXPECT_EQ(CountNamed("CrapeSource"), 3) << "the source and one crepe per toaster";
    // The source must stay raw, active and under the root. If the tap sent the source itself
    // instead of a copy, there would be nothing left to tap for the next crepe.
    EXPECT_TRUE(kitchen.crapeSource->isUnCook);
    EXPECT_TRUE(kitchen.crapeSource->Object().ActiveSelf());
    EXPECT_EQ(kitchen.crapeSource->Object().Parent(), kitchen.root);
}

// Compares two kinds of hidden source after the same start: the crepe source is left without
// looks, while the chocolate source is fully dressed and priced.
TEST_F(BreakfastTest, SourcesBeforeTheirLevelAreHiddenAndLockedToppingsStillGetTheirLooks) {
    SetUpgrade(GameConstentController::Rest1_ChocolateUpgrade, 2);
    engine::Audio::Reset();
    // Level 0 lies before the unlock of both the crepe and the chocolate.
    Open(0);
    EXPECT_FALSE(kitchen.crapeSource->Object().ActiveSelf());
    EXPECT_EQ(kitchen.crapeSource->cookedSprite, "") << "a hidden cooking source stops before its looks";
    EXPECT_FALSE(kitchen.chocolate->Object().ActiveSelf());
    EXPECT_EQ(kitchen.chocolate->howItemsLooksInPlatePngs, "breakfast/chocolate_plate_2");
    EXPECT_EQ(kitchen.chocolate->thisItemImage->sprite, "breakfast/chocolate_source_2");
    // The upgrade changes the looks, not the price: 3 is also what chocolate adds to a plain crepe
    // in the recipe cases, which run without this upgrade.
    EXPECT_EQ(kitchen.chocolate->itemCost, 3);
}

// The level is used twice: as the stored upgrade and, turned into text, as the suffix of the
// expected sprite names.
struct LookCase {
    const char* name;
    int level;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class BreakfastUpgradeLookTest : public KitchenTest, public ::testing::WithParamInterface<LookCase> {};

// Checks the looks in two places: in the fields the start fills in, then in the pictures on a
// plate, which come from copies of those sources.
TEST_P(BreakfastUpgradeLookTest, CrepeAndToppingLooksFollowTheirUpgrade) {
    const int level = GetParam().level;
    const std::string n = std::to_string(level);
    // All five keys get the same level, so one suffix fits every expected name.
    // OrderPicturesUseThePlayersUpgradedLooks uses differing levels and would catch a look taken
    // from the wrong upgrade.
    for (const std::string& key :
         {GameConstentController::Rest1_CrapeUpgrade, GameConstentController::Rest1_ChocolateUpgrade,
          GameConstentController::Rest1_StrawberyyUpgrade, GameConstentController::Rest1_CheeseUpgrade,
          GameConstentController::Rest1_BlueBerriesUpgrade})
        SetUpgrade(key, level);
    Open();
    Restaurant1_Crape* crape = kitchen.crapeSource;
    EXPECT_EQ(crape->advanceNumber, level);
    EXPECT_EQ(crape->thisItemImage->sprite, "breakfast/crepe_source_" + n);
    EXPECT_EQ(crape->unCookedSprite, "breakfast/crepe_raw_" + n);
    EXPECT_EQ(crape->cookedSprite, "breakfast/crepe_cooked_" + n);
    EXPECT_EQ(crape->burnSprite, "breakfast/crepe_burnt_" + n);
    EXPECT_EQ(crape->itemOnPlate, "breakfast/crepe_plate_" + n);
    EXPECT_EQ(kitchen.strawberry->howItemsLooksInPlatePngs, "breakfast/strawberry_plate_" + n);
    EXPECT_EQ(kitchen.whiteCream->howItemsLooksInPlatePngs, "breakfast/whitecream_plate_" + n);
    EXPECT_EQ(kitchen.blueberries->howItemsLooksInPlatePngs, "breakfast/blueberries_plate_" + n);

    // The copies carry the looks: a topping lands on the plate dressed for it.
    ASSERT_NE(CrapeOnPlate(), nullptr);
    Tap(kitchen.chocolate);
    engine::SceneObject* items = kitchen.crapePlates[0]->parentOfItem.Get();
    // Fatal because Child(1) is read below. Children stand in the order they landed, crepe at 0
    // and chocolate at 1.
    ASSERT_EQ(items->ChildCount(), 2u);
    EXPECT_EQ(items->Child(0)->GetComponent<engine::Image>()->sprite, "breakfast/crepe_plate_" + n);
    EXPECT_EQ(items->Child(1)->GetComponent<engine::Image>()->sprite, "breakfast/chocolate_plate_" + n);
}

// Levels 0 to 2 are the valid indexes of a three-entry sprite list, so both ends are covered.
INSTANTIATE_TEST_SUITE_P(Levels, BreakfastUpgradeLookTest,
                         ::testing::Values(LookCase{"Zero", 0}, LookCase{"One", 1}, LookCase{"Two", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Damages two sprite lists between building the kitchen and starting it, then checks that each gap
// costs one look or effect and not the rest of the work. It loads its own scene because the lists
// must be cut before StartRestaurant reads them.
TEST_F(BreakfastTest, ShortSpriteListLogsOneLineAndTheRestOfTheRefreshGoesOn) {
    SetUpgrade(GameConstentController::Rest1_CrapeUpgrade, 2);
    // Opened before the scene loads, so the single line expected below covers building as well as
    // starting.
    engine::Log::Capture log;
    world->RegisterScene("Short", [this](engine::Scene& scene) {
        engine::HookBatch batch;
        engine::SceneObject* canvas = engine::Engine::Current().CreateObject("Canvas", &scene.Root());
        kitchen = BuildBreakfastKitchen(*canvas);
        // Leaves indexes 0 and 1, so the crepe upgrade of 2 asks for one entry past the end.
        kitchen.crapeSource->cookedItemUpgrades.resize(2);
        // Leaves index 0 alone. The start does not report this gap; it shows up later, when the
        // toaster is freed.
        kitchen.toasters[0]->cookingEffect.resize(1);
    });
    // Set by hand because this test does not go through Open, and sources stay hidden at a level
    // before their unlock.
    GameConstentController::aciveLevelNumber = 5;
    ASSERT_TRUE(world->LoadSceneNow("Short"));
    kitchen.restaurant->StartRestaurant();
    // Exactly one line: the crepe's missing entry is reported once, and the toaster's short list
    // is not yet noticed.
    EXPECT_EQ(log.Count(), 1u);
    EXPECT_TRUE(log.Contains("cookedItemUpgrades has no entry for level 2"));
    // The burnt and source looks are still set to level 2, so the refresh did not stop at the
    // missing cooked look.
    EXPECT_EQ(kitchen.crapeSource->burnSprite, "breakfast/crepe_burnt_2");
    EXPECT_EQ(kitchen.crapeSource->thisItemImage->sprite, "breakfast/crepe_source_2");

    // A toaster with a single effect still cooks; freeing it logs and skips the missing entry.
    CookingItem* crape = nullptr;
    Tap(kitchen.crapeSource);
    crape = kitchen.toasters[0]->cookingItem.Get();
    ASSERT_NE(crape, nullptr);
    // Stops as soon as the crepe is cooked, or after 10 seconds. The check that follows is needed
    // to tell the two apart.
    SecondsUntil([crape] { return crape->isCooked; }, 10.0f);
    EXPECT_TRUE(crape->isCooked);
    // Tapping the cooked crepe takes it off the toaster, and that is the step which asks for
    // effect entry 1.
    Tap(crape);
    EXPECT_TRUE(kitchen.toasters[0]->isOvenIsEmpty);
    EXPECT_TRUE(log.Contains("cookingEffect has no entry 1"));
}

// Tests the lookup alone, in a bare engine without a kitchen. A valid index writes the entry and
// returns true; an index off either end returns false, leaves the output as it was and logs a
// line.
TEST(UpgradeSpritesPick, ReturnsTheEntryOrLogsTheObjectAndList) {
    engine::Engine world;
    engine::Log::Capture log;
    engine::SceneObject* root = world.CreateObject("Root");
    // The object's name matters, since the log line must begin with it.
    auto* item = world.CreateObject("Pan", root)->AddComponent<ClickItem>();
    const std::vector<std::string> list = {"a", "b"};
    std::string out = "unchanged";
    EXPECT_TRUE(UpgradeSprites::Pick(list, 1, out, *item, "pans"));
    EXPECT_EQ(out, "b");
    // Put back to the marker, because the output still holds "b" and a failed pick that wrote "b"
    // again would go unnoticed.
    out = "unchanged";
    EXPECT_FALSE(UpgradeSprites::Pick(list, 2, out, *item, "pans"));
    // A negative level must be caught before it is used as an index; as an unsigned number it
    // would be huge.
    EXPECT_FALSE(UpgradeSprites::Pick(list, -1, out, *item, "pans"));
    EXPECT_EQ(out, "unchanged");
    ASSERT_EQ(log.Count(), 2u);
    // The number in brackets is the list's size. With 2 entries the valid levels are 0 and 1, so
    // level 2 is the first one refused.
    EXPECT_TRUE(log.Contains("Pan: pans has no entry for level 2 (it holds 2)"));
}

// The layers run from the bottom up, the order in which they must become children of the slot.
// Each string is both the sprite and the expected name of its layer.
struct PictureCase {
    const char* dish;
    std::vector<std::string> layers;
};

// Draws each dish into a fresh slot from one hidden template and compares the stack layer by
// layer, then checks that a foreign or null dish draws nothing.
TEST_F(BreakfastTest, OrderPicturesStackTheDishBottomLayerFirst) {
    Open();
    Restauarant1ServingItemsController* pictures = Restauarant1ServingItemsController::InstanceRestauarant1;
    ASSERT_EQ(pictures, kitchen.servingItems);
    // The base class's pointer must lead to the same object, so that code knowing only
    // ServingItemsController draws this restaurant's pictures.
    EXPECT_EQ(ServingItemsController::Instance, pictures);
    engine::SceneObject* bubble = world->CreateObject("Bubble", kitchen.root);
    engine::SceneObject* picture = world->CreateObject("PictureTemplate", bubble);
    picture->AddComponent<engine::Image>();
    // The template is switched off, so the ActiveSelf check below proves that each copy is
    // switched on after being made.
    picture->SetActive(false);

    // No upgrade is set, hence the suffix 0 throughout. Crepe dishes begin with a plate and a
    // crepe; the drink is a single cup without a plate.
    const PictureCase cases[] = {
        {"crape", {"breakfast/order_plate", "breakfast/crepe_plate_0"}},
        {"crapeWhiteCream", {"breakfast/order_plate", "breakfast/crepe_plate_0", "breakfast/whitecream_plate_0"}},
        {"crapeWhiteBlueBerries",
         {"breakfast/order_plate", "breakfast/crepe_plate_0", "breakfast/whitecream_plate_0",
          "breakfast/blueberries_plate_0"}},
        {"crapeChocolate", {"breakfast/order_plate", "breakfast/crepe_plate_0", "breakfast/chocolate_plate_0"}},
        {"crapeChocolateStraberry",
         {"breakfast/order_plate", "breakfast/crepe_plate_0", "breakfast/chocolate_plate_0",
          "breakfast/strawberry_plate_0"}},
        {"drink", {"breakfast/cup_full_0"}},
    };
    for (const auto& c : cases) {
        // A slot of its own per dish, so the child count starts at 0 and no layer of an earlier
        // dish is counted.
        engine::SceneObject* slot = world->CreateObject(std::string("Slot_") + c.dish, bubble);
        pictures->GrantSpriteToOrderItems(picture, Dish(c.dish), slot);
        ASSERT_EQ(slot->ChildCount(), c.layers.size()) << c.dish;
        for (size_t i = 0; i < c.layers.size(); ++i) {
            engine::SceneObject* layer = slot->Child(i);
            EXPECT_EQ(layer->name, c.layers[i]) << c.dish;
            EXPECT_TRUE(layer->ActiveSelf());
            // All layers share the slot's origin, so they lie on top of one another and the child
            // order alone decides what covers what.
            EXPECT_EQ(layer->localPosition, (engine::Vec2{0.0f, 0.0f}));
            EXPECT_EQ(layer->GetComponent<engine::Image>()->sprite, c.layers[i]);
        }
        // After drawing, the controller still points at the topmost layer. The subtraction cannot
        // go below 0 because each case has at least one layer.
        EXPECT_EQ(pictures->currImageSR.Get(), slot->Child(c.layers.size() - 1)->GetComponent<engine::Image>());
    }
    // A dish of another table draws nothing.
    engine::SceneObject* empty = world->CreateObject("Slot_other", bubble);
    // Both calls use the same slot, so a layer drawn by either one would break the count of 0.
    pictures->GrantSpriteToOrderItems(picture, ServeItemCatalog::Instance().Find(2, "burgerMeat"), empty);
    pictures->GrantSpriteToOrderItems(picture, nullptr, empty);
    EXPECT_EQ(empty->ChildCount(), 0u);
}

// Gives the upgrades different levels (2, 1 and 2) and leaves strawberry at 0, so a sprite chosen
// by another item's upgrade shows up as a wrong suffix.
TEST_F(BreakfastTest, OrderPicturesUseThePlayersUpgradedLooks) {
    SetUpgrade(GameConstentController::Rest1_CrapeUpgrade, 2);
    SetUpgrade(GameConstentController::Rest1_ChocolateUpgrade, 1);
    SetUpgrade(GameConstentController::Rest1_CoffeeUpgrade, 2);
    Open();
    EXPECT_EQ(kitchen.servingItems->currentCrapeSprite, "breakfast/crepe_plate_2");
    EXPECT_EQ(kitchen.servingItems->currentChocolateSprite, "breakfast/chocolate_plate_1");
    EXPECT_EQ(kitchen.servingItems->currentStrawberrySprite, "breakfast/strawberry_plate_0");
    EXPECT_EQ(kitchen.servingItems->currentDrinkSprites, "breakfast/cup_full_2");
}

// Starts an open kitchen a second time and then makes a dish, to show that the start can be
// repeated without spoiling the recipe data.
TEST_F(BreakfastTest, RestartingTheRestaurantKeepsTheRecipesWorking) {
    Open();
    customers->StartRestaurant();
    // Appending the ids again on the second start would make this 4.
    EXPECT_EQ(kitchen.crapePlates[0]->toastChocolateID.size(), 2u);
    Restaurant1CrapePlate* plate = CrapeOnPlate();
    ASSERT_NE(plate, nullptr);
    Tap(kitchen.chocolate);
    EXPECT_EQ(plate->serveIdentifier, Dish("crapeChocolate"));
}

}  // namespace
}  // namespace kitchentest

namespace kitchentest {
namespace {

// Adds the sound controller to the kitchen tests and reads back the clips requested from the
// silent audio backend. The tests go step by step, each check covering the time since the one
// before.
class BreakfastSoundTest : public KitchenTest {
protected:
    void SetUp() override {
        // Must come first, because the world that receives the sound object is used on the next
        // line.
        KitchenTest::SetUp();
        world->CreateObject("Sound")->AddComponent<MusicAndSoundsController>();
        ASSERT_NE(MusicAndSoundsController::instance, nullptr);
        ASSERT_NE(engine::Audio::Silent(), nullptr);
    }
    // Returns the clips requested since the last call and clears them. Each call therefore
    // consumes its result: calling it twice for one step gives an empty list the second time.
    std::vector<std::string> Played() {
        std::vector<std::string> clips = engine::Audio::Silent()->PlayedClips();
        engine::Audio::Silent()->ClearRequests();
        return clips;
    }
};

TEST_F(BreakfastSoundTest, EachStepOfACrepeSoundsAsItShould) {
    using V = std::vector<std::string>;
    Open();
    // The coffee machines (which start with the first frame) are not part of this.
    for (auto* machine : kitchen.coffeeMachines) machine->Object().SetActive(false);
    // The parentheses select the vector constructor that repeats a value, here four times: one
    // clip for each of the four toppings and none from the crepe source.
    EXPECT_EQ(Played(), V(4, "DoUpgradeKitchenUtensil")) << "every topping source refresh";
    CookingItem* crape = TapCrape();
    ASSERT_NE(crape, nullptr);
    EXPECT_EQ(Played(), V{"ToasterStartSound"});
    SecondsUntil([crape] { return crape->isCooked; }, 10.0f);
    EXPECT_EQ(Played(), V{"ItemCookedSound"});
    Tap(crape);
    EXPECT_EQ(Played(), V{"ItemTapSound"});
    Tap(kitchen.chocolate);
    // One tap gives two clips in this order: the tap on the source, then the topping reaching the
    // plate. The outer parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(Played(), (V{"ItemTapSound", "PlacePlateSound"}));
    customers->orders = {Dish("crapeChocolate")};
    Tap(kitchen.crapePlates[0]);
    EXPECT_EQ(Played(), V{"OrderServingSound"});

    CookingItem* burning = TapCrape();
    ASSERT_NE(burning, nullptr);
    // This crepe is left on the toaster until it burns, so the limit is longer than the 10 seconds
    // allowed for cooking.
    SecondsUntil([burning] { return burning->isBurn; }, 25.0f);
    V clips = Played();
    // Cooking and starting sounds come before the burn in the same stretch, so only the last clip
    // is compared.
    EXPECT_EQ(clips.back(), "ItemBurnSound");
    Tap(burning);
    EXPECT_EQ(Played(), V{"ItemThrow"});
}

// Follows one run of the coffee machines from the first frame to the filled cup, using the start
// that the crepe test above switches off.
TEST_F(BreakfastSoundTest, CoffeePoursWithItsSoundAndTheCupSoundsWhenDone) {
    Open();
    // The result is dropped on purpose: it clears the clips from opening the kitchen, so the next
    // check sees the first frame alone.
    Played();
    Frame();
    EXPECT_EQ(Played(), std::vector<std::string>{"Pouring"});
    Seconds(5.1f);
    std::vector<std::string> clips = Played();
    // Calling back() on an empty vector is undefined behaviour, so the test has to stop here if
    // nothing was played.
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(clips.back(), "ItemCookedSound");
    EXPECT_FALSE(MusicAndSoundsController::instance->IsPlaying("Pouring")) << "the pouring stops with the run";
}

}  // namespace
}  // namespace kitchentest
