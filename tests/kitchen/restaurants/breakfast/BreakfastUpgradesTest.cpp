// The breakfast house's stations after kitchen upgrades bought through the
// item model: how many toasters, plates and coffee machines are in service at
// each level and which look they wear, the level the upgrade screen and the
// stations both read, and the prices and times that follow each step.
#include <memory>

#include "kitchen/KitchenFixture.h"
#include "support/CaseName.h"

namespace kitchentest {
namespace {

// Selects the branch in InService, StationLevel and Look, so a new value needs a case in all
// three. Without one they fall through to 0, -1 and an empty string.
enum class Station { Toasters, Plates, CoffeeMachines };

// One row of the layout table: the value stored under upgradeKey before the kitchen opens, and
// what the stations must then show. modelItem is the class name handed to
// KitchenUpgradeCatalog::Make, so the same row also checks the model behind the upgrade screen.
struct CountCase {
    const char* name;
    Station station;
    const char* upgradeKey;
    const char* modelItem;
    int stored;  // -1: nothing stored (a new player)
    int level;   // what the station and the upgrade screen read
    int inService;
    const char* look;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// CountCase. Failures then print the row's name instead of its raw bytes.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class BreakfastStationCountTest : public KitchenTest, public ::testing::WithParamInterface<CountCase> {
protected:
    // A unit counts only when it is both unlocked and active in the scene; each condition pair is
    // a bool that adds 0 or 1. An unlocked but hidden toaster therefore adds nothing.
    int InService(Station station) const {
        int count = 0;
        switch (station) {
            case Station::Toasters:
                for (auto* toaster : kitchen.toasters) count += toaster->isOvenIsUnlock && toaster->Object().ActiveInHierarchy();
                break;
            case Station::Plates:
                for (auto* plate : kitchen.crapePlates) count += plate->isplateIsAbleToUse && plate->Object().ActiveInHierarchy();
                break;
            case Station::CoffeeMachines:
                // A coffee machine has no unlock flag read here; the lock is taken from the cup
                // holder at the same index. The two lists must stay in the same order, with at
                // least one holder per machine.
                for (size_t i = 0; i < kitchen.coffeeMachines.size(); ++i)
                    count += kitchen.coffeeMachines[i]->Object().ActiveInHierarchy() && kitchen.cupHolders[i]->isHolderUnlock;
                break;
        }
        return count;
    }
    // Reads the first unit only, as the representative of its kind. The -1 after the switch
    // matches no level in the table, so an unhandled station fails the comparison.
    int StationLevel(Station station) const {
        switch (station) {
            case Station::Toasters: return kitchen.toasters[0]->enhancementNumber;
            case Station::Plates: return kitchen.crapePlates[0]->advanceNumber;
            case Station::CoffeeMachines: return kitchen.coffeeMachines[0]->advanceNumber;
        }
        return -1;
    }
    std::string Look(Station station) const {
        switch (station) {
            case Station::Toasters: return kitchen.toasters[0]->ovenViewImage->sprite;
            case Station::Plates: return kitchen.crapePlates[0]->thisItemImage->sprite;
            case Station::CoffeeMachines: return kitchen.coffeeMachines[0]->thisItemImage->sprite;
        }
        return "";
    }
};

TEST_P(BreakfastStationCountTest, StationsInServiceAndTheirLookFollowTheLevelTheUpgradeScreenShows) {
    const CountCase& c = GetParam();
    // A stored value of -1 leaves the key unwritten, which keeps the new player's case apart from
    // an explicit 0. The write comes before Open, which builds the scene and starts the
    // restaurant, so the level is already in place by then.
    if (c.stored >= 0) SetUpgrade(c.upgradeKey, c.stored);
    Open();
    Frame();
    EXPECT_EQ(StationLevel(c.station), c.level);
    EXPECT_EQ(InService(c.station), c.inService);
    EXPECT_EQ(Look(c.station), c.look);

    // The upgrade screen counts the same level for the same stored value.
    std::unique_ptr<ItemModification> item = KitchenUpgradeCatalog::Make(c.modelItem);
    ASSERT_NE(item, nullptr);
    item->RefreshItemCondition();
    // Stations and model each work out a level from the stored value, and this holds them to the
    // same answer. With 0 stored for the toasters, both must say 1.
    EXPECT_EQ(item->itemRefineNumber, c.level);
}

// Toasters and plates count from level 1, so nothing stored, or 0, still reads as 1, while coffee
// machines start at 0. Look and number need not change together: coffee level 1 wears a new sprite
// but still has one machine, and the second arrives at level 2. The names become test names
// through CaseName and must stay distinct.
INSTANTIATE_TEST_SUITE_P(
    Layout, BreakfastStationCountTest,
    ::testing::Values(
        CountCase{"toaster new player", Station::Toasters, "Rest1_ToastMachineUpgrade",
                  "Restaurant1CrapeMachineModification", -1, 1, 1, "breakfast/toaster_1"},
        CountCase{"toaster stored 0", Station::Toasters, "Rest1_ToastMachineUpgrade",
                  "Restaurant1CrapeMachineModification", 0, 1, 1, "breakfast/toaster_1"},
        CountCase{"toaster stored 1", Station::Toasters, "Rest1_ToastMachineUpgrade",
                  "Restaurant1CrapeMachineModification", 1, 1, 1, "breakfast/toaster_1"},
        CountCase{"toaster upgraded", Station::Toasters, "Rest1_ToastMachineUpgrade",
                  "Restaurant1CrapeMachineModification", 2, 2, 2, "breakfast/toaster_2"},
        CountCase{"plates new player", Station::Plates, "Rest1_ToastPlateUpgrade", "Restaurant1CrapePlateModification",
                  -1, 1, 2, "breakfast/plate_1"},
        CountCase{"plates stored 0", Station::Plates, "Rest1_ToastPlateUpgrade", "Restaurant1CrapePlateModification", 0,
                  1, 2, "breakfast/plate_1"},
        CountCase{"plates upgraded", Station::Plates, "Rest1_ToastPlateUpgrade", "Restaurant1CrapePlateModification", 2,
                  2, 4, "breakfast/plate_2"},
        CountCase{"coffee machine level 0", Station::CoffeeMachines, "Rest1_CoffeeMachineUpgrade",
                  "Restauarant1CoffeeMachineModification", -1, 0, 1, "breakfast/coffee_machine_0"},
        CountCase{"coffee machine level 1", Station::CoffeeMachines, "Rest1_CoffeeMachineUpgrade",
                  "Restauarant1CoffeeMachineModification", 1, 1, 1, "breakfast/coffee_machine_1"},
        CountCase{"coffee machine level 2", Station::CoffeeMachines, "Rest1_CoffeeMachineUpgrade",
                  "Restauarant1CoffeeMachineModification", 2, 2, 2, "breakfast/coffee_machine_2"}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

// What a bought upgrade changes at the counter, measured there.
enum class Measure { ServedCrepeCoins, ToppingCoins, CupCoins, CrepeCookSeconds, CoffeeSeconds };

// steps is the number of purchases, not the level reached: one toaster step leads to level 2.
// expected holds coins or seconds depending on measure, and coin values are cut to int before
// comparing, so they must be whole.
struct EffectCase {
    const char* name;
    const char* modelItem;
    int steps;
    Measure measure;
    float expected;
    const char* topping = "";  // for ToppingCoins: which source
};

void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }

class BreakfastUpgradeEffectTest : public KitchenTest, public ::testing::WithParamInterface<EffectCase> {
protected:
    // An unknown name gives null, which the test reports together with the name instead of
    // dereferencing it.
    const ItemsAddons* Topping(const std::string& name) const {
        if (name == "chocolate") return kitchen.chocolate;
        if (name == "whitecream") return kitchen.whiteCream;
        if (name == "strawberry") return kitchen.strawberry;
        if (name == "blueberries") return kitchen.blueberries;
        return nullptr;
    }
    // The first cup of the first machine, once made; null when none came.
    Restaurant1_Drink* FirstCup(float limit) {
        // A cup is recognised as a direct child of the first holder that carries a
        // Restaurant1_Drink and is not destroyed.
        Restuarant1_DrinkeHolder* holder = kitchen.cupHolders[0];
        auto cupOn = [holder]() -> Restaurant1_Drink* {
            for (const auto& child : holder->Object().Children())
                if (auto* cup = child->GetComponent<Restaurant1_Drink>(); cup && !cup->IsDestroyed()) return cup;
            return nullptr;
        };
        // The wait ends on a cup or at the limit and its result doesn't say which, so the holder
        // is searched once more afterwards. Null then means the time ran out.
        SecondsUntil([&] { return cupOn() != nullptr; }, limit);
        return cupOn();
    }
};

TEST_P(BreakfastUpgradeEffectTest, TheStationsPayAndWorkAsTheUpgradeBoughtSays) {
    const EffectCase& c = GetParam();
    // Zero steps buys nothing, which gives the base rows their unupgraded kitchen. The purchase
    // precedes Open so that the restaurant starts with it.
    BuyUpgrade(c.modelItem, c.steps);
    Open();
    switch (c.measure) {
        case Measure::ServedCrepeCoins: {
            customers->orders = {Dish("crape")};
            Restaurant1CrapePlate* plate = CrapeOnPlate();
            ASSERT_NE(plate, nullptr);
            Tap(plate);
            ASSERT_EQ(customers->delivered.size(), 1u);
            EXPECT_EQ(customers->delivered[0].cost, static_cast<int>(c.expected));
            break;
        }
        case Measure::ToppingCoins: {
            // The price is read from the topping's source on the counter; no crepe is cooked for
            // these rows.
            const ItemsAddons* topping = Topping(c.topping);
            ASSERT_NE(topping, nullptr) << c.topping;
            EXPECT_EQ(topping->itemCost, static_cast<int>(c.expected));
            break;
        }
        case Measure::CupCoins: {
            Frame();
            Restaurant1_Drink* cup = FirstCup(10.0f);
            ASSERT_NE(cup, nullptr);
            EXPECT_EQ(cup->itemCost, static_cast<int>(c.expected));
            break;
        }
        case Measure::CrepeCookSeconds: {
            CookingItem* crape = TapCrape();
            ASSERT_NE(crape, nullptr);
            const float took = SecondsUntil([crape] { return crape->isCooked; }, 10.0f);
            // The crepe first travels to the toaster, then cooks: at base level 0.3 + 4 = 4.3
            // seconds. The tolerance of 0.05 is three frames of 1/60 second.
            EXPECT_NEAR(took, kArrival + c.expected, 0.05f);
            break;
        }
        case Measure::CoffeeSeconds: {
            Frame();  // the machine starts its first run when it first runs
            const double start = world->GetTime().time;
            // FirstCup itself steps the game time, so start has to be read before this line. The
            // limit of 10 seconds leaves room for the slowest row, 5 seconds.
            ASSERT_NE(FirstCup(10.0f), nullptr);
            EXPECT_NEAR(world->GetTime().time - start, c.expected, 0.05);
            break;
        }
    }
}

// The last step of some items shows a ceiling: a third crepe purchase still pays 5, and a second
// toaster purchase still cooks in 3 seconds. Coffee is split over two items, one raising the cup's
// price and the other shortening the machine's run.
INSTANTIATE_TEST_SUITE_P(
    Levels, BreakfastUpgradeEffectTest,
    ::testing::Values(
        EffectCase{"crepe price level 0", "Restaurant1CrapeModification", 0, Measure::ServedCrepeCoins, 3},
        EffectCase{"crepe price level 1", "Restaurant1CrapeModification", 1, Measure::ServedCrepeCoins, 4},
        EffectCase{"crepe price level 2", "Restaurant1CrapeModification", 2, Measure::ServedCrepeCoins, 5},
        EffectCase{"crepe price a third step", "Restaurant1CrapeModification", 3, Measure::ServedCrepeCoins, 5},
        EffectCase{"chocolate level 1", "Restaurant1ChocolateModification", 1, Measure::ToppingCoins, 4, "chocolate"},
        EffectCase{"chocolate level 2", "Restaurant1ChocolateModification", 2, Measure::ToppingCoins, 5, "chocolate"},
        EffectCase{"white cream level 2", "Restaurant1WhiteCreamModification", 2, Measure::ToppingCoins, 5, "whitecream"},
        EffectCase{"strawberry level 2", "Restaurant1StrawberryModification", 2, Measure::ToppingCoins, 5, "strawberry"},
        EffectCase{"blueberries level 1", "Restaurant1EggModification", 1, Measure::ToppingCoins, 4, "blueberries"},
        EffectCase{"coffee price level 0", "Restaurant1CoffeeModification", 0, Measure::CupCoins, 3},
        EffectCase{"coffee price level 1", "Restaurant1CoffeeModification", 1, Measure::CupCoins, 4},
        EffectCase{"coffee price level 2", "Restaurant1CoffeeModification", 2, Measure::CupCoins, 5},
        EffectCase{"toaster base", "Restaurant1CrapeMachineModification", 0, Measure::CrepeCookSeconds, 4},
        EffectCase{"toaster upgraded", "Restaurant1CrapeMachineModification", 1, Measure::CrepeCookSeconds, 3},
        EffectCase{"toaster a second step", "Restaurant1CrapeMachineModification", 2, Measure::CrepeCookSeconds, 3},
        EffectCase{"coffee machine level 0", "Restauarant1CoffeeMachineModification", 0, Measure::CoffeeSeconds, 5},
        EffectCase{"coffee machine level 1", "Restauarant1CoffeeMachineModification", 1, Measure::CoffeeSeconds, 4},
        EffectCase{"coffee machine level 2", "Restauarant1CoffeeMachineModification", 2, Measure::CoffeeSeconds, 3}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

using BreakfastUpgradeTest = KitchenTest;

TEST_F(BreakfastUpgradeTest, ABoughtToasterUpgradeBringsTheSecondToasterInItsNewLookAndBothCookFaster) {
    Open();
    ASSERT_FALSE(kitchen.toasters[1]->isOvenIsUnlock) << "the base kitchen has one toaster";
    // Restarts the fixture by hand within one test: the engine and store are dropped and made
    // anew, and GoogleTest's own final TearDown pairs with this SetUp. Pointers in kitchen and
    // customers from the first Open are dead until the second Open replaces them.
    TearDown();
    SetUp();

    std::unique_ptr<ItemModification> toaster = BuyUpgrade("Restaurant1CrapeMachineModification", 1);
    EXPECT_EQ(toaster->itemRefineNumber, 2);
    Open();
    CookingItem* first = TapCrape();
    // Tapped while the first crepe is still on its toaster, so this one has to go to the second.
    // TapCrape tells them apart by comparing the toasters before and after the tap.
    CookingItem* second = TapCrape();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->itemStove.Get(), kitchen.toasters[0]);
    EXPECT_EQ(second->itemStove.Get(), kitchen.toasters[1]);
    for (auto* stove : kitchen.toasters) {
        EXPECT_EQ(stove->ovenViewImage->sprite, "breakfast/toaster_2") << stove->Object().name;
        EXPECT_FLOAT_EQ(stove->CookingDuration, 3.0f) << stove->Object().name;
    }
}

// Follows one dish through cooking, topping and serving, to show that separately bought price
// upgrades add up in a single payment.
TEST_F(BreakfastUpgradeTest, AFullyUpgradedToppedCrepeIsPaidAtEveryPartsRaisedPrice) {
    for (const char* item :
         {"Restaurant1CrapeModification", "Restaurant1ChocolateModification", "Restaurant1StrawberryModification"})
        BuyUpgrade(item, 2);
    Open();
    customers->orders = {Dish("crapeChocolateStraberry")};
    Restaurant1CrapePlate* plate = CrapeOnPlate();
    ASSERT_NE(plate, nullptr);
    // The toppings are tapped once the crepe lies on its plate, and the plate's dish changes with
    // them. The check below compares catalog pointers, so the plate must hold the very entry that
    // was ordered, or the customer would not take it.
    Tap(kitchen.chocolate);
    Tap(kitchen.strawberry);
    EXPECT_EQ(plate->serveIdentifier, Dish("crapeChocolateStraberry"));
    Tap(plate);
    ASSERT_EQ(customers->delivered.size(), 1u);
    EXPECT_EQ(customers->delivered[0].cost, 15) << "5 for the crepe, 5 for each topping";
}

}  // namespace
}  // namespace kitchentest
