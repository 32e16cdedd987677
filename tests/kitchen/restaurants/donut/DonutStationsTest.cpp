// The donut shop's stations: its eight plate recipes, the add-on rules (no
// sprinkles on a plain donut, no coconut before jelly), the oven's door, the
// tap-started waffle iron, fryer, oven and machine timings, the order
// pictures, and the counts and looks of upgrades 0, 1 and 2.
#include "kitchen/restaurants/donut/DonutFixture.h"

namespace donuttest {
namespace {

// Lets the case tables name an add-on before a kitchen exists; Source turns the name into the
// object to tap.
enum class AddOn { Chocolate, Strawberry, Sprinkles, Cream, Jelly, Coconut };

// The tables are built before the scene, so the lookup has to wait until a test has its kitchen.
ItemsAddons* Source(const DonutKitchen& kitchen, AddOn addOn) {
    // There is no default branch, which lets the compiler warn when an add-on is added to the enum
    // but not here. The return after the switch serves values outside the enum.
    switch (addOn) {
        case AddOn::Chocolate: return kitchen.chocolate;
        case AddOn::Strawberry: return kitchen.strawberryCream;
        case AddOn::Sprinkles: return kitchen.sprinkles;
        case AddOn::Cream: return kitchen.whiteCream;
        case AddOn::Jelly: return kitchen.jelly;
        case AddOn::Coconut: return kitchen.coconut;
    }
    return nullptr;
}

// `pastry` selects the dough, the plate and the goal counter together. `cost` is the whole plate's
// price, so 12 for a chocolate donut with sprinkles is 5 for the donut, 4 for the icing and 3 for
// the sprinkles.
struct RecipeCase {
    const char* name;
    bool pastry;
    std::vector<AddOn> addOns;  // after the head item
    const char* dish;
    int cost;
};

void PrintTo(const RecipeCase& c, std::ostream* os) { *os << c.name; }

class DonutRecipeTest : public DonutTest, public ::testing::WithParamInterface<RecipeCase> {};

// Cooks the head item for real, adds the toppings by tapping and serves the plate. It checks the
// dish, the price, the parts and the ready list first, because serving takes the dish away.
TEST_P(DonutRecipeTest, HeadItemThenAddOnsMakeTheDishAndItIsServed) {
    const RecipeCase& c = GetParam();
    Open();
    // The two helpers return different plate classes, and the conditional needs one common type,
    // hence the casts to the base.
    Plate* plate = c.pastry ? static_cast<Plate*>(PastryOnPlate()) : static_cast<Plate*>(DonutOnPlate());
    ASSERT_NE(plate, nullptr);
    for (AddOn a : c.addOns) Tap(Source(kitchen, a));
    Frame();

    EXPECT_EQ(plate->serveIdentifier, Dish(c.dish));
    EXPECT_EQ(plate->itemCost, c.cost);
    // Counts scene objects: the head item plus one for each add-on, so three for a pastry with
    // cream and jelly.
    EXPECT_EQ(PartsOn(*plate), 1 + c.addOns.size());
    EXPECT_TRUE(Listed(plate));

    customers->orders = {Dish(c.dish)};
    Tap(plate);
    ASSERT_EQ(customers->delivered.size(), 1u);
    EXPECT_EQ(customers->delivered[0].cost, c.cost);
    // Pastries and donuts count towards different level goals; this catches a plate that reports
    // the wrong one.
    EXPECT_EQ(customers->delivered[0].counter, c.pastry ? InsideGameRewardOnCompletingGoals::ServePestris
                                                        : InsideGameRewardOnCompletingGoals::ServeDonut);
}

// The prices hold at upgrade 0, as no upgrade is set. The pastry starts at 8 with its cream, and
// jelly and coconut add 3 each: 8, 11, 14. A pastry without cream is missing because it is no
// dish.
INSTANTIATE_TEST_SUITE_P(
    Dishes, DonutRecipeTest,
    ::testing::Values(
        RecipeCase{"PlainDonut", false, {}, "donut", 5},
        RecipeCase{"ChocolateDonut", false, {AddOn::Chocolate}, "donutsChocolate", 9},
        RecipeCase{"StrawberryDonut", false, {AddOn::Strawberry}, "donutStrawberryCream", 9},
        RecipeCase{"ChocolateSprinkles", false, {AddOn::Chocolate, AddOn::Sprinkles}, "donutsChocolateSprinkles", 12},
        RecipeCase{"StrawberrySprinkles", false, {AddOn::Strawberry, AddOn::Sprinkles}, "donutStrawberryCreamSprinkles",
                   12},
        RecipeCase{"PastryCream", true, {AddOn::Cream}, "sweetPastriesCream", 8},
        RecipeCase{"PastryCreamJelly", true, {AddOn::Cream, AddOn::Jelly}, "sweetPastriesCreamJelly", 11},
        RecipeCase{"PastryCreamJellyCoconut", true, {AddOn::Cream, AddOn::Jelly, AddOn::Coconut},
                   "sweetPastriesCreamJellyCoconut", 14}),
    [](const auto& info) { return std::string(info.param.name); });

// `before` holds add-ons the plate accepts, and `rejected` the one it must refuse.
struct RejectedCase {
    const char* name;
    bool pastry;
    std::vector<AddOn> before;
    AddOn rejected;
    const char* dishAfter;  // what the plate still is (null: no dish)
};

void PrintTo(const RejectedCase& c, std::ostream* os) { *os << c.name; }

class DonutRejectedAddOnTest : public DonutTest, public ::testing::WithParamInterface<RejectedCase> {};

// Brings a plate to a known state, taps an add-on that does not fit and expects the plate to be
// the same dish with the same parts.
TEST_P(DonutRejectedAddOnTest, AddOnTheRulesRejectIsDestroyedAndThePlateStaysAsItWas) {
    const RejectedCase& c = GetParam();
    Open();
    Plate* plate = c.pastry ? static_cast<Plate*>(PastryOnPlate()) : static_cast<Plate*>(DonutOnPlate());
    ASSERT_NE(plate, nullptr);
    for (AddOn a : c.before) Tap(Source(kitchen, a));
    // Taken after the accepted add-ons, so only the refused one could make a difference.
    const std::vector<std::string> before = plate->platesProdcuctList;
    Tap(Source(kitchen, c.rejected));
    Frame();
    EXPECT_EQ(plate->platesProdcuctList, before);
    // The product list and the objects on the plate are checked separately, since a copy could be
    // attached to the plate without being listed.
    EXPECT_EQ(PartsOn(*plate), 1 + c.before.size());
    // A bare pastry has no identifier, so its row expects null here.
    EXPECT_EQ(plate->serveIdentifier, c.dishAfter ? Dish(c.dishAfter) : nullptr);
    // Looks at both plate groups, because a refused add-on could otherwise pass unnoticed onto a
    // plate of the other kind.
    for (const Plate* other : kitchen.donutPlates)
        if (other != plate) {
            EXPECT_EQ(PartsOn(*other), 0u) << "no other plate took it";
        }
    for (const Plate* other : kitchen.pastryPlates)
        if (other != plate) {
            EXPECT_EQ(PartsOn(*other), 0u) << "no other plate took it";
        }
}

// The rows cover a missing base (sprinkles without icing, coconut without jelly, jelly without
// cream), a second icing, and cream on the wrong head item.
INSTANTIATE_TEST_SUITE_P(
    Rules, DonutRejectedAddOnTest,
    ::testing::Values(RejectedCase{"SprinklesOnAPlainDonut", false, {}, AddOn::Sprinkles, "donut"},
                      RejectedCase{"SecondIcing", false, {AddOn::Chocolate}, AddOn::Strawberry, "donutsChocolate"},
                      RejectedCase{"CoconutBeforeJelly", true, {AddOn::Cream}, AddOn::Coconut, "sweetPastriesCream"},
                      RejectedCase{"JellyBeforeCream", true, {}, AddOn::Jelly, nullptr},
                      RejectedCase{"CreamOnADonut", false, {}, AddOn::Cream, "donut"}),
    [](const auto& info) { return std::string(info.param.name); });

// No dough is cooked, so the chocolate finds nothing to go on and must not settle on an empty
// donut plate.
TEST_F(DonutTest, AddOnWithNoHeadItemOnAnyPlateIsDestroyed) {
    Open();
    Tap(kitchen.chocolate);
    Frame();
    for (const Plate* plate : kitchen.donutPlates) EXPECT_EQ(PartsOn(*plate), 0u);
}

// An order for the creamed pastry is waiting, yet the bare one must not be handed over. The same
// taps that fail to serve it add up until it is thrown away.
TEST_F(DonutTest, CookedPastryWithoutCreamIsNoDishAndMultiTapThrowsItAway) {
    Open();
    Restaurant3PestriesPlate* plate = PastryOnPlate();
    Frame();
    EXPECT_EQ(plate->serveIdentifier, nullptr);
    EXPECT_FALSE(Listed(plate));
    customers->orders = {Dish("sweetPastriesCream")};
    Tap(plate);
    Frame();
    EXPECT_TRUE(customers->delivered.empty());
    // Starts at 1 because the failed serving tap above was already the first. With a discard value
    // of 3, for instance, two more taps follow.
    for (int i = 1; i < GameBusinessModel::DiscardModeValue(); ++i) Tap(plate);
    Frame();
    EXPECT_EQ(PartsOn(*plate), 0u);
    // The plate must also be marked free, not just be empty, or it could not take the next head
    // item.
    EXPECT_FALSE(plate->isHeadItemIsKeepInPlate);
}

// Follows the door through one bake: open when idle, closed and blocking taps while baking, open
// and letting taps through when done.
TEST_F(DonutTest, OvenDoorClosesWhileBakingAndOpensWhenThePastryIsDone) {
    Open();
    Restaurant3_PestriesStove* oven = kitchen.ovens[0];
    engine::Image* door = oven->ovenDoor.Get();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->sprite, "donut/oven_door_open_0");
    CookingItem* pastry = TapDough(kitchen.pastry, kitchen.ovens);
    ASSERT_NE(pastry, nullptr);
    // One second after arrival the five-second bake is well under way but far from finished.
    Seconds(kArrival + 1.0f);
    EXPECT_EQ(door->sprite, "donut/oven_door_closed_0");
    EXPECT_TRUE(door->raycastTarget) << "the closed door keeps the pastry from being taken";
    EXPECT_EQ(pastry->Object().SiblingIndex(), 0) << "the pastry is drawn behind the door";
    // About four seconds of baking remain, so the six-second limit leaves two to spare.
    SecondsUntil([pastry] { return pastry->isCooked; }, kCook + 1.0f);
    EXPECT_EQ(door->sprite, "donut/oven_door_open_0");
    EXPECT_FALSE(door->raycastTarget);
}

// Checks the iron from idle through one tapped run to the serving of the wafer and back to idle.
TEST_F(DonutTest, WaffleIronRunsOnlyWhenTappedAndServingAWaferDoesNotRestartIt) {
    Open();
    Restaurant3_WaffersMaker* iron = kitchen.waffleIron;
    // Longer than a full five-second run, so an iron that had started by itself would have filled
    // the spot by now.
    Seconds(7.0f);
    EXPECT_FALSE(iron->isMachineIsStart) << "the iron does not start on its own";
    EXPECT_TRUE(kitchen.waferSpots[0]->isHolderFree);
    engine::Image* lid = iron->ovenDoorView.Get();
    ASSERT_NE(lid, nullptr);

    Tap(iron);
    EXPECT_TRUE(iron->isMachineIsStart);
    EXPECT_EQ(lid->sprite, "donut/waffle_lid_closed_0");
    Seconds(2.0f);
    Tap(iron);  // while it runs: nothing, and the run is not restarted
    // Two of the five seconds are gone, so about three remain. Had the second tap restarted the
    // run, this would measure about five.
    const float took = SecondsUntil([this] { return !kitchen.waferSpots[0]->isHolderFree; }, 6.0f);
    EXPECT_NEAR(took, 3.0f, 0.35f) << "the second tap did not restart the run";
    EXPECT_FALSE(iron->isMachineIsStart);
    EXPECT_EQ(lid->sprite, "donut/waffle_lid_open_0");

    ReadyToServeItem* wafer = nullptr;
    // The spot may have other children, so the wafer is recognised by its component and by being
    // marked as placed.
    for (const auto& child : kitchen.waferSpots[0]->Object().Children())
        if (auto* item = child->GetComponent<Restaurant3_Waffer>(); item && item->isPlacedOnHolder) wafer = item;
    ASSERT_NE(wafer, nullptr);
    customers->orders = {Dish("waffars")};
    Tap(wafer);
    ASSERT_EQ(customers->delivered.size(), 1u);
    EXPECT_EQ(customers->delivered[0].cost, 6);
    EXPECT_TRUE(kitchen.waferSpots[0]->isHolderFree);
    // Waits out another full run to show that freeing the spot does not set the iron going.
    Seconds(7.0f);
    EXPECT_FALSE(iron->isMachineIsStart) << "serving leaves the iron idle";
    EXPECT_TRUE(kitchen.waferSpots[0]->isHolderFree);
}

// Here the wait is 0.2 seconds where the ordinary run takes five. The booster is switched on
// before the level opens, and the iron still needs its tap.
TEST_F(DonutTest, WithInstantCookATappedWaffleIronFinishesInAFifthOfASecond) {
    GameBoosterController::user_Sara_RepidCook_Booster_Active_Dy = true;
    Open();
    Tap(kitchen.waffleIron);
    const float took = SecondsUntil([this] { return !kitchen.waferSpots[0]->isHolderFree; }, 2.0f);
    EXPECT_NEAR(took, 0.2f, 0.05f);
}

// Seconds from the tap (or the machine's first run) until the item is ready.
struct TimingCase {
    const char* name;
    enum What { Donut, Pastry, Milkshake } what;
    // For dough the test adds the 0.3 seconds of arrival, so 5.0 here means cooked 5.3 seconds
    // after the tap. The milkshake's 6.0 is used as it stands.
    float ready;
};

void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class DonutTimingTest : public DonutTest, public ::testing::WithParamInterface<TimingCase> {};

// Times donuts and pastries twice, to cooked and from cooked to burnt. The milkshake is timed
// once, to the moment it stands on its holder.
TEST_P(DonutTimingTest, ItemIsReadyOnTimeAndBurnsTenSecondsLater) {
    const TimingCase& c = GetParam();
    Open();
    // The machine starts without a tap, so the clock runs from the opening of the level. There is
    // no burning to wait for, and the case ends here.
    if (c.what == TimingCase::Milkshake) {
        const float took = SecondsUntil([this] { return !kitchen.milkshakeHolder->isHolderFree; }, c.ready + 2.0f);
        EXPECT_NEAR(took, c.ready, 0.35f);
        return;
    }
    CookingItem* item = c.what == TimingCase::Donut ? TapDough(kitchen.donut, kitchen.fryers)
                                                    : TapDough(kitchen.pastry, kitchen.ovens);
    ASSERT_NE(item, nullptr);
    const float cooked = SecondsUntil([item] { return item->isCooked; }, c.ready + 2.0f);
    EXPECT_NEAR(cooked, kArrival + c.ready, 0.1f);
    // SecondsUntil measures from its own call, which comes right when the item is cooked, so the
    // result compares directly with kBurn.
    const float burnt = SecondsUntil([item] { return item->isBurn; }, kBurn + 2.0f);
    EXPECT_NEAR(burnt, kBurn, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Timings, DonutTimingTest,
                         ::testing::Values(TimingCase{"DonutFiveSeconds", TimingCase::Donut, 5.0f},
                                           TimingCase{"PastryFiveSeconds", TimingCase::Pastry, 5.0f},
                                           TimingCase{"MilkshakeSixSeconds", TimingCase::Milkshake, 6.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Waits for the first shake, checks which of its images are switched off on the holder, then
// serves it and looks at the machine.
TEST_F(DonutTest, MilkshakeOnItsHolderHidesItsFillAndGlassFront) {
    Open();
    // The shake takes six seconds; two more are allowed before giving up.
    SecondsUntil([this] { return !kitchen.milkshakeHolder->isHolderFree; }, 8.0f);
    Restuarant3_DrinkGlass* shake = nullptr;
    for (const auto& child : kitchen.milkshakeHolder->Object().Children())
        if (auto* item = child->GetComponent<Restuarant3_DrinkGlass>()) shake = item;
    ASSERT_NE(shake, nullptr);
    ASSERT_NE(shake->frontSideGlassImage.Get(), nullptr);
    EXPECT_FALSE(shake->frontSideGlassImage->enabled);
    EXPECT_FALSE(shake->itemFillImage->enabled);
    customers->orders = {Dish("drink")};
    Tap(shake);
    ASSERT_EQ(customers->delivered.size(), 1u);
    EXPECT_EQ(customers->delivered[0].counter, InsideGameRewardOnCompletingGoals::ServeColdDrink);
    // The opposite of the waffle iron, which stays idle after its wafer is served.
    EXPECT_TRUE(kitchen.milkshakeMachine->isMachineIsStart) << "serving a milkshake restarts its machine";
}

// Apart from `level`, the fields are the number of usable stations expected at that upgrade.
struct UpgradeCase {
    int level;
    int fryers, ovens, donutPlates, pastryPlates, waferSpots;
};

void PrintTo(const UpgradeCase& c, std::ostream* os) { *os << "Upgrade" << c.level; }

class DonutUpgradeTest : public DonutTest, public ::testing::WithParamInterface<UpgradeCase> {};

// Raises the listed upgrades to one level, then counts the usable stations, samples their sprites
// and runs the waffle iron once. Since the upgrades move together, a wrong count does not show by
// itself which key caused it.
TEST_P(DonutUpgradeTest, UpgradesChangeHowManyStationsThereAreAndHowTheyLook) {
    const UpgradeCase& c = GetParam();
    using GCC = GameConstentController;
    // The upgrades are set before Open, so the level starts with them in place. A new upgrade that
    // changes a count or sprite checked below belongs in this list.
    for (const std::string& key :
         {GCC::Rest3_DountStove_Upgrade, GCC::Rest3_PastriesStovesUpgrade, GCC::Rest3_DonutPlatesUpgrade,
          GCC::Rest3_PastriesPlatesUpgrade, GCC::Rest3_WafferStoveUpgrade, GCC::Rest3_MalikShakeMachineUpgrade,
          GCC::Rest3_donutUpgrade, GCC::Rest3_donutsChocolateUpgrade, GCC::Rest3_pastriesCreamSpritesUpgrade,
          GCC::Rest3_milkshakeUpgrade, GCC::Rest3_waffersSpritesUpgrade})
        SetUpgrade(key, c.level);
    Open();
    Frame();
    const std::string n = std::to_string(c.level);
    // Being unlocked is not enough: the object and its parents must be active too, or the player
    // could not use it.
    auto stove = [](const Stove& s) { return s.isOvenIsUnlock && s.Object().ActiveInHierarchy(); };
    auto plate = [](const Plate& p) { return p.isplateIsAbleToUse && p.Object().ActiveInHierarchy(); };
    int fryers = 0, ovens = 0, donutPlates = 0, pastryPlates = 0, spots = 0;
    for (auto* s : kitchen.fryers) fryers += stove(*s) ? 1 : 0;
    for (auto* s : kitchen.ovens) ovens += stove(*s) ? 1 : 0;
    for (auto* p : kitchen.donutPlates) donutPlates += plate(*p) ? 1 : 0;
    for (auto* p : kitchen.pastryPlates) pastryPlates += plate(*p) ? 1 : 0;
    for (auto* h : kitchen.waferSpots) spots += h->isHolderUnlock && h->Object().ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(fryers, c.fryers);
    EXPECT_EQ(ovens, c.ovens);
    EXPECT_EQ(donutPlates, c.donutPlates);
    EXPECT_EQ(pastryPlates, c.pastryPlates);
    EXPECT_EQ(spots, c.waferSpots);

    // The sprite names end in the upgrade number, so level 2 expects donut/fryer_2. One object
    // stands for each group.
    EXPECT_EQ(kitchen.fryers[0]->ovenViewImage->sprite, "donut/fryer_" + n);
    EXPECT_EQ(kitchen.ovens[0]->ovenDoor->sprite, "donut/oven_door_open_" + n);
    EXPECT_EQ(kitchen.donutPlates[0]->thisItemImage->sprite, "donut/ring_dish_" + n);
    EXPECT_EQ(kitchen.chocolate->thisItemImage->sprite, "donut/chocolate_source_" + n);
    EXPECT_EQ(kitchen.donut->cookedSprite, "donut/donut_cooked_" + n);
    EXPECT_EQ(kitchen.whiteCream->whiteCreamSprits, "donut/cream_plate_" + n);
    EXPECT_EQ(kitchen.servingItems->currentDonutChocolateSprites, "donut/chocolate_plate_" + n);
    EXPECT_EQ(kitchen.waffleIron->thisItemImage->sprite, "donut/waffle_iron_" + n);
    EXPECT_EQ(kitchen.milkshakeMachine->thisItemImage->sprite, "donut/milkshake_machine_" + n);

    // One run of the waffle iron fills one spot per iron level.
    Tap(kitchen.waffleIron);
    // The limit of seven seconds covers the five-second run with room to spare.
    SecondsUntil([this] { return !kitchen.waferSpots[0]->isHolderFree; }, 7.0f);
    int full = 0;
    for (auto* h : kitchen.waferSpots) full += h->isHolderFree ? 0 : 1;
    // Upgrade 0 fills one spot and upgrade 2 fills three, which matches the number of open spots
    // in each row.
    EXPECT_EQ(full, c.level + 1);
}

// The groups do not grow in step: at upgrade 1 the fryers already reach three, while the donut
// plates are still at two.
INSTANTIATE_TEST_SUITE_P(Levels, DonutUpgradeTest,
                         ::testing::Values(UpgradeCase{0, 2, 1, 2, 1, 1}, UpgradeCase{1, 3, 2, 2, 2, 2},
                                           UpgradeCase{2, 3, 3, 3, 3, 3}),
                         [](const auto& info) { return "Upgrade" + std::to_string(info.param.level); });

// `shown` must follow the order of the name list in the test, because the two are compared as
// sequences.
struct MenuCase {
    int level;
    std::vector<std::string> shown;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << "Level" << c.level; }

class DonutMenuTest : public DonutTest, public ::testing::WithParamInterface<MenuCase> {};

// Goes through a fixed list of scene names and keeps those that are visible, so an item that
// appears too early fails just like one that is missing.
TEST_P(DonutMenuTest, EachPartOfTheMenuComesOnTheCounterAtItsLevel) {
    const MenuCase& c = GetParam();
    Open(c.level);
    Frame();  // machines refresh (and hide before their level) when they first run
    std::vector<std::string> shown;
    // The first oven and first pastry plate stand for their groups. A name that is not in the
    // scene counts as not shown.
    for (const char* name : {"Donut", "StrawberryCream", "Chocolate", "Sprinkles", "Pastry", "Oven1", "PastryPlate1",
                             "WhiteCream", "Jelly", "Coconut", "WaffleIron", "MilkshakeMachine"})
        if (engine::SceneObject* o = kitchen.root->Find(name); o && o->ActiveInHierarchy()) shown.push_back(name);
    EXPECT_EQ(shown, c.shown);
}

// The menu only grows from row to row. The pastry brings its oven, plate and cream with it at
// level 2, and by level 7 all twelve names are present.
INSTANTIATE_TEST_SUITE_P(
    Levels, DonutMenuTest,
    ::testing::Values(MenuCase{1, {"Donut", "StrawberryCream", "MilkshakeMachine"}},
                      MenuCase{2, {"Donut", "StrawberryCream", "Pastry", "Oven1", "PastryPlate1", "WhiteCream",
                                   "MilkshakeMachine"}},
                      MenuCase{5, {"Donut", "StrawberryCream", "Chocolate", "Sprinkles", "Pastry", "Oven1",
                                   "PastryPlate1", "WhiteCream", "Jelly", "MilkshakeMachine"}},
                      MenuCase{7, {"Donut", "StrawberryCream", "Chocolate", "Sprinkles", "Pastry", "Oven1",
                                   "PastryPlate1", "WhiteCream", "Jelly", "Coconut", "WaffleIron", "MilkshakeMachine"}}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// `dish` is also the test's name, so it has to consist of letters and digits.
struct PictureCase {
    const char* dish;
    std::vector<std::string> layers;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.dish; }

class DonutOrderPictureTest : public DonutTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(DonutOrderPictureTest, OrderPictureStacksTheDishLayersBottomFirst) {
    const PictureCase& c = GetParam();
    // Only the sprinkles are upgraded, which separates the two sprinkled donuts: the chocolate one
    // shows sprinkles_plate_1, while the strawberry one is expected to keep sprinkles_plate_0.
    SetUpgrade(GameConstentController::Rest3_donutSprinklesUpgrade, 1);
    Open();
    std::vector<std::string> layers;
    // Layers returns pointers to strings, so the text is copied out to be compared by value.
    for (const std::string* sprite : kitchen.servingItems->Layers(Dish(c.dish))) layers.push_back(*sprite);
    EXPECT_EQ(layers, c.layers);
}

// Each list runs from the bottom layer up: the dish first, then the head item, then the add-ons.
// The wafer's spot has no number in its sprite name, so it looks the same at each upgrade.
INSTANTIATE_TEST_SUITE_P(
    Dishes, DonutOrderPictureTest,
    ::testing::Values(
        PictureCase{"drink", {"donut/milkshake_0"}},
        PictureCase{"sweetPastriesCream", {"donut/pastry_dish_0", "donut/pastry_plate_0", "donut/cream_plate_0"}},
        PictureCase{"sweetPastriesCreamJelly",
                    {"donut/pastry_dish_0", "donut/pastry_plate_0", "donut/cream_plate_0", "donut/jelly_plate_0"}},
        PictureCase{"sweetPastriesCreamJellyCoconut",
                    {"donut/pastry_dish_0", "donut/pastry_plate_0", "donut/cream_plate_0", "donut/jelly_plate_0",
                     "donut/coconut_plate_0"}},
        PictureCase{"donut", {"donut/ring_dish_0", "donut/donut_plate_0"}},
        PictureCase{"donutsChocolate", {"donut/ring_dish_0", "donut/donut_plate_0", "donut/chocolate_plate_0"}},
        PictureCase{"donutsChocolateSprinkles",
                    {"donut/ring_dish_0", "donut/donut_plate_0", "donut/chocolate_plate_0", "donut/sprinkles_plate_1"}},
        PictureCase{"donutStrawberryCream", {"donut/ring_dish_0", "donut/donut_plate_0", "donut/strawberry_plate_0"}},
        PictureCase{"donutStrawberryCreamSprinkles",
                    {"donut/ring_dish_0", "donut/donut_plate_0", "donut/strawberry_plate_0", "donut/sprinkles_plate_0"}},
        PictureCase{"waffars", {"donut/wafer_spot", "donut/wafer_0"}}),
    [](const auto& info) { return std::string(info.param.dish); });

}  // namespace
}  // namespace donuttest
