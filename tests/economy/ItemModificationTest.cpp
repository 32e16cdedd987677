/*
 * Drives kitchen upgrade items through purchases, trials and reloads, checking each result against
 * the stored level, the coins and the prices or times the economy reports. Items come from
 * KitchenUpgradeCatalog and read their level, cost and lock state out of shared static stores when
 * refreshed, so a test puts coins and table levels in place before it makes an item, or refreshes
 * the item afterwards. RefineProduct is the paid step, EnrichTrailVersion the free one and
 * EraseTrailData its undo. The live restaurant number is shared state too: it decides which table
 * a call to LevelNumberTable applies to.
 */
#include "economy/ItemModification.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "economy/ItemModificationKinds.h"
#include "economy/KitchenUpgradeCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "events/GameEventController.h"

namespace {

using GCC = GameConstentController;
using GBM = GameBusinessModel;
using Rest1 = GameBusinessModel::Rest1_Economy;

class ItemModificationTest : public economytest::EconomyTest {
protected:
    // Event subscriptions and the live restaurant are static, so they outlive a test object. They
    // are reset after the base SetUp, and every test here starts with table 1 live.
    void SetUp() override {
        economytest::EconomyTest::SetUp();
        GameEventController::ClearAllSubscriptions();
        GCC::liveRestaurantName = 1;
    }
    void TearDown() override {
        GameEventController::ClearAllSubscriptions();
        economytest::EconomyTest::TearDown();
    }

    // Makes an item and refreshes it once, so its level, cost and lock fields reflect what is
    // stored at this moment. State stored later shows only after another refresh. An unknown name
    // fails the test but still returns null: gtest's fatal ASSERT macros need a function returning
    // void, so a caller that must stop has to assert for itself.
    static std::unique_ptr<ItemModification> Item(const std::string& name) {
        std::unique_ptr<ItemModification> item = KitchenUpgradeCatalog::Make(name);
        EXPECT_NE(item, nullptr) << name;
        if (item) item->RefreshItemCondition();
        return item;
    }
    // Enough coins for anything, and every table played far enough.
    static void RichPlayerOnEveryTable() {
        // With an argument this call adds to the balance instead of setting it, so whatever the
        // player already had stays on top of the 100000.
        GBM::SoftCurrencyCoins(100000);
        // Writes the level of every table by its own key, because LevelNumberTable would reach
        // just the live one.
        for (int table = 1; table <= KitchenUpgradeCatalog::kTableCount; ++table) {
            GBM::Set_Int_PreferenceValue(GCC::TableLevelKey(table, GCC::liveMapName), 40);
        }
    }
};

// What the details panel would show of an item: its price or time.
float ShownValue(const ItemModification& item) {
    return item.Kind() == ItemUpgradeKind::price ? static_cast<float>(item.quantityFrom) : item.befnefitFrom;
}

// ---------------------------------------------------------------------------
// The catalogue.

TEST(KitchenUpgradeCatalogTest, HoldsFiftyFourItemsEachOnItsOwnKeyAndInTheRightList) {
    std::set<std::string> keys;
    std::set<std::string> names;
    int items = 0;
    const KitchenUpgradeSet set = KitchenUpgradeCatalog::MakeSet();
    // Fatal checks, since the loop below indexes both lists with 0 to 3.
    ASSERT_EQ(set.restUtenislUpgradeList.size(), 4u);
    ASSERT_EQ(set.restPlatesonoUpgradeList.size(), 4u);
    for (int t = 0; t < 4; ++t) {
        EXPECT_FALSE(set.restUtenislUpgradeList[t].itemUpgrade.empty()) << "table " << t + 1;
        EXPECT_FALSE(set.restPlatesonoUpgradeList[t].itemUpgrade.empty()) << "table " << t + 1;
        for (const auto* lists : {&set.restUtenislUpgradeList, &set.restPlatesonoUpgradeList}) {
            // The two lists have the same type, so comparing addresses tells which one this pass
            // is on. Station items belong to the plates list, food items to the utensils list.
            const bool stationList = lists == &set.restPlatesonoUpgradeList;
            for (const auto& ref : (*lists)[t].itemUpgrade) {
                ASSERT_TRUE(ref);
                const ItemModification* item = ref.Get();
                ++items;
                SCOPED_TRACE(item->ItemObjectName());
                EXPECT_EQ(item->TableNo(), t + 1);
                // insert().second is false when the key is already in the set, which turns the
                // insertion itself into the duplicate check.
                EXPECT_TRUE(keys.insert(item->UpgradeLevelKey()).second) << "key shared: " << item->UpgradeLevelKey();
                EXPECT_TRUE(names.insert(item->ItemObjectName()).second);
                EXPECT_EQ(item->Kind() != ItemUpgradeKind::price, stationList);
                EXPECT_EQ(item->isFoodProduct, !stationList);
                EXPECT_EQ(item->itemEnrishCostList.size(), 3u);
                EXPECT_FALSE(item->kitchenItemName.empty());
                EXPECT_GE(item->inWhichLevelUnlock, 1);
                // The adjuster an item needs depends on its kind: prices move by quantityAdjuster,
                // times by benefitAdjuster. A zero there would be an upgrade that costs coins and
                // changes nothing, while the count kinds must keep benefitAdjuster at 0 because
                // they change no time.
                switch (item->Kind()) {
                    case ItemUpgradeKind::price: EXPECT_GT(item->quantityAdjuster, 0); break;
                    case ItemUpgradeKind::time:
                    case ItemUpgradeKind::crepeStove: EXPECT_GT(item->benefitAdjuster, 0); break;
                    case ItemUpgradeKind::count:
                    case ItemUpgradeKind::crepePlateRack: EXPECT_EQ(item->benefitAdjuster, 0); break;
                }
                // Compares pointers: Find has to return the very object the list refers to, not an
                // equal one.
                EXPECT_EQ(set.Find(item->ItemObjectName()), item);
            }
        }
    }
    EXPECT_EQ(items, 54);
    EXPECT_EQ(set.owned.size(), 54u);
    EXPECT_EQ(KitchenUpgradeCatalog::Make("Restaurant9Nothing"), nullptr);
    // Table 5 is one past the last table and gives an empty list instead of failing.
    EXPECT_TRUE(KitchenUpgradeCatalog::IngredientNames(5).empty());
}

TEST(KitchenUpgradeCatalogTest, AnItemOnAButtonIsAComponentWithItsSettings) {
    engine::Engine engine;
    engine::SceneObject* button = engine.CreateObject("Restaurant1CrapeModification");
    ItemModification* item = KitchenUpgradeCatalog::AddTo(*button, "Restaurant1CrapeModification");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(button->GetComponent<ItemModification>(), item);
    EXPECT_EQ(item->quantityAdjuster, 1);
    // Costs are indexed by the level an upgrade starts from: 100 from level 0, 250 from level 1.
    // The 0 belongs to level 2, which is final and has nothing left to buy.
    EXPECT_EQ(item->itemEnrishCostList, (std::vector<int32_t>{100, 250, 0}));
    EXPECT_EQ(KitchenUpgradeCatalog::AddTo(*button, "NoSuchItem"), nullptr);
}

// ---------------------------------------------------------------------------
// Every item, upgraded to the end.

struct ItemCase {
    std::string name;
};
// gtest finds this by argument type and prints the item's name in failure messages in place of the
// struct's raw bytes.
void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.name; }

// Runs while gtest registers the parameterized tests, before any SetUp, so it must not depend on
// state the fixture prepares. The names are copied into the cases because the set and its items
// are gone once the loop ends.
std::vector<ItemCase> AllItemCases() {
    std::vector<ItemCase> cases;
    for (const auto& item : KitchenUpgradeCatalog::MakeSet().owned) cases.push_back({item->ItemObjectName()});
    return cases;
}

class EveryItemTest : public ItemModificationTest, public ::testing::WithParamInterface<ItemCase> {};

// Each step raises the level by one, pays the cost of the level it started
// from, moves the item's own economy value by its adjuster and nothing of
// any other item; the final level takes no more coins and changes nothing.
TEST_P(EveryItemTest, UpgradesToTheFinalLevelChangingOnlyItsOwnValue) {
    // Must come before Item(), whose refresh decides whether the item counts as unlocked.
    RichPlayerOnEveryTable();
    std::unique_ptr<ItemModification> item = Item(GetParam().name);
    ASSERT_NE(item, nullptr);
    // A second, separate object for every item, the tested one included. They share nothing with
    // `item` but the stored state, so a change can reach them only through the stores.
    std::vector<std::unique_ptr<ItemModification>> others = std::move(KitchenUpgradeCatalog::MakeSet().owned);
    auto othersShown = [&] {
        std::map<std::string, float> shown;
        for (auto& other : others) {
            // Skips the tested item's twin, whose value is meant to change. The rest are refreshed
            // first, since their fields would otherwise keep showing the old values and hide a
            // stray change.
            if (other->ItemObjectName() == std::string(item->ItemObjectName())) continue;
            other->RefreshItemCondition();
            shown[other->ItemObjectName()] = ShownValue(*other);
        }
        return shown;
    };
    const std::map<std::string, float> before = othersShown();

    ASSERT_TRUE(item->isProductUnlock);
    const bool crepeStation =
        item->Kind() == ItemUpgradeKind::crepeStove || item->Kind() == ItemUpgradeKind::crepePlateRack;
    // Crepe stations begin at level 1, so the loop below runs once for them and twice for
    // everything else; all end at level 2.
    int level = crepeStation ? 1 : 0;
    EXPECT_EQ(item->itemRefineNumber, level);
    while (level < 2) {
        // Coins, value and cost are read before the purchase because RefineProduct updates the
        // item's fields to those of the next level.
        const int coins = GBM::SoftCurrencyCoins();
        const float value = ShownValue(*item);
        const int cost = item->itemEnrishCostList[level];
        EXPECT_EQ(item->itemEnrichCost, cost);
        item->RefineProduct();
        ++level;
        EXPECT_EQ(GBM::GetItemUpgradeLevel(item->UpgradeLevelKey()), level);
        EXPECT_EQ(item->itemRefineNumber, level);
        EXPECT_EQ(GBM::SoftCurrencyCoins(), coins - cost);
        switch (item->Kind()) {
            case ItemUpgradeKind::price: EXPECT_EQ(ShownValue(*item), value + item->quantityAdjuster); break;
            case ItemUpgradeKind::time:
            case ItemUpgradeKind::crepeStove: EXPECT_FLOAT_EQ(ShownValue(*item), value - item->benefitAdjuster); break;
            case ItemUpgradeKind::count:
            case ItemUpgradeKind::crepePlateRack: break;
        }
    }
    EXPECT_TRUE(item->itemEnrichmentCompleted);

    // At level 2 another RefineProduct must be a no-op: the level stays 2 instead of becoming 3,
    // and neither the coins nor the shown value move.
    const int coins = GBM::SoftCurrencyCoins();
    const float value = ShownValue(*item);
    item->RefineProduct();
    EXPECT_EQ(GBM::GetItemUpgradeLevel(item->UpgradeLevelKey()), 2);
    EXPECT_EQ(GBM::SoftCurrencyCoins(), coins);
    EXPECT_EQ(ShownValue(*item), value);

    EXPECT_EQ(othersShown(), before);
}

// The item name becomes part of the test name. gtest requires these to be unique and made of
// letters, digits and underscores, so a new catalogue item has to be named accordingly.
INSTANTIATE_TEST_SUITE_P(AllTables, EveryItemTest, ::testing::ValuesIn(AllItemCases()),
                         [](const ::testing::TestParamInfo<ItemCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Single items.

TEST_F(ItemModificationTest, CrepePriceGoesThreeFourFiveAndAThirdUpgradeDoesNothing) {
    GBM::SoftCurrencyCoins(1000);
    auto crepe = Item("Restaurant1CrapeModification");
    EXPECT_EQ(crepe->quantityFrom, 3);
    EXPECT_EQ(crepe->quantityTo, 4);
    int raised = 0;
    // Counts how often the economy event is raised: once for each successful purchase and not for
    // the refused third one. TearDown clears the subscription, so the static event does not carry
    // this local object into the next test.
    struct Counter : GameEventOwner {
        int* n;
        void Count() { ++*n; }
    } counter;
    counter.n = &raised;
    GameEventController::updateGameEconomyUIState.Subscribe(&counter, &Counter::Count);

    crepe->RefineProduct();
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_CrapeUpgrade), 1);
    EXPECT_EQ(Rest1::PRICE_OF_REST1_CRAPE(), 4);
    EXPECT_EQ(Rest1::crapePrice, 3);  // the default stays
    EXPECT_EQ(crepe->quantityFrom, 4);
    EXPECT_EQ(crepe->quantityTo, 5);
    crepe->RefineProduct();
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_CrapeUpgrade), 2);
    EXPECT_EQ(Rest1::PRICE_OF_REST1_CRAPE(), 5);
    EXPECT_EQ(raised, 2);

    const int coins = GBM::SoftCurrencyCoins();
    crepe->RefineProduct();
    EXPECT_EQ(Rest1::PRICE_OF_REST1_CRAPE(), 5);
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_CrapeUpgrade), 2);
    EXPECT_EQ(GBM::SoftCurrencyCoins(), coins);
    EXPECT_EQ(raised, 2);
}

TEST_F(ItemModificationTest, PattyStoveCooksTwoSecondsFasterPerUpgradeAndShowsItsLevels) {
    GBM::SoftCurrencyCoins(5000);
    // The live table has to be switched before LevelNumberTable, otherwise level 5 would go to
    // table 1 and not to the stove's own table.
    GCC::liveRestaurantName = 2;
    GBM::LevelNumberTable(5);
    auto stove = Item("Restuarant2PattyStoveModification");
    ASSERT_EQ(stove->benefitAdjuster, 2);
    EXPECT_FLOAT_EQ(stove->befnefitFrom, 7.0f);
    EXPECT_FLOAT_EQ(stove->benifitTo, 5.0f);
    // For this stove the quantity fields show levels counted from one: stored level 0 shows as 1
    // to 2, and after one upgrade as 2 to 3.
    EXPECT_EQ(stove->quantityFrom, 1);
    EXPECT_EQ(stove->quantityTo, 2);
    stove->RefineProduct();
    // COOKING_DURATION_OF_MEAT and COOKING_DURAION_OF_MEAT differ by one letter and are two
    // separate times. This one goes 7, 5, 3 with the upgrades; the other must remain at 7.
    EXPECT_FLOAT_EQ(GBM::Rest2_Economy::COOKING_DURATION_OF_MEAT(), 5.0f);
    EXPECT_EQ(stove->quantityFrom, 2);
    EXPECT_EQ(stove->quantityTo, 3);
    stove->RefineProduct();
    EXPECT_FLOAT_EQ(GBM::Rest2_Economy::COOKING_DURATION_OF_MEAT(), 3.0f);
    // The sausage stove of the same table keeps its own time.
    EXPECT_FLOAT_EQ(GBM::Rest2_Economy::COOKING_DURAION_OF_MEAT(), 7.0f);
}

TEST_F(ItemModificationTest, CrepeStoveStartsAtLevelOneWithTwoStovesAndItsOneUpgradeGivesFour) {
    GBM::SoftCurrencyCoins(1000);
    GBM::LevelNumberTable(10);
    auto toaster = Item("Restaurant1CrapeMachineModification");
    EXPECT_EQ(toaster->itemRefineNumber, 1);
    EXPECT_EQ(toaster->quantityFrom, 2);
    EXPECT_EQ(toaster->quantityTo, 4);
    EXPECT_FLOAT_EQ(toaster->befnefitFrom, 4.0f);
    // Starting at level 1 means the first price asked is entry 1 of the cost list; entry 0 is not
    // charged.
    EXPECT_EQ(toaster->itemEnrichCost, toaster->itemEnrishCostList[1]);

    toaster->RefineProduct();
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_ToastMachineUpgrade), 2);
    EXPECT_EQ(GBM::CrapeStoveQuantity(), 4);
    EXPECT_FLOAT_EQ(Rest1::COOKING_TIME_OF_BREAD(), 4.0f - toaster->benefitAdjuster);
    EXPECT_TRUE(toaster->itemEnrichmentCompleted);

    auto plates = Item("Restaurant1CrapePlateModification");
    EXPECT_EQ(plates->itemRefineNumber, 1);
    EXPECT_EQ(plates->quantityFrom, 2);
    EXPECT_EQ(plates->quantityTo, 4);
    plates->RefineProduct();
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_ToastPlateUpgrade), 2);
    EXPECT_EQ(GBM::ToastPlateQuantity(), 4);
}

TEST_F(ItemModificationTest, CrepeStationReadsAStoredZeroAsLevelOne) {
    // Stored before the item is made, so that the refresh inside Item() meets the zero.
    GBM::SetItemUpgradeLevel(GCC::Rest1_ToastMachineUpgrade, 0);
    auto toaster = Item("Restaurant1CrapeMachineModification");
    EXPECT_EQ(toaster->itemRefineNumber, 1);
}

TEST_F(ItemModificationTest, ADamagedLevelReadsAsTheNearestRealLevelWithALogLine) {
    // The capture has to exist before Item(), because the refresh there is what reads the damaged
    // level and logs it. With levels 0 to 2, a stored 7 reads as 2 and a stored -1 as 0.
    engine::Log::Capture log;
    GBM::SetItemUpgradeLevel(GCC::Rest1_CoffeeUpgrade, 7);
    auto coffee = Item("Restaurant1CoffeeModification");
    EXPECT_EQ(coffee->itemRefineNumber, 2);
    EXPECT_TRUE(coffee->itemEnrichmentCompleted);
    EXPECT_TRUE(log.Contains("Rest1_CoffeeUpgrade"));
    GBM::SetItemUpgradeLevel(GCC::Rest1_CoffeeUpgrade, -1);
    coffee->RefreshItemCondition();
    EXPECT_EQ(coffee->itemRefineNumber, 0);
}

TEST_F(ItemModificationTest, AnItemIsLockedBelowItsTableLevel) {
    auto blueberries = Item("Restaurant1EggModification");
    ASSERT_GT(blueberries->inWhichLevelUnlock, 1);
    EXPECT_FALSE(blueberries->isProductUnlock);
    // Tests both sides of the boundary: one level short keeps the item locked, the exact level
    // opens it.
    GBM::LevelNumberTable(blueberries->inWhichLevelUnlock - 1);
    blueberries->RefreshItemCondition();
    EXPECT_FALSE(blueberries->isProductUnlock);
    GBM::LevelNumberTable(blueberries->inWhichLevelUnlock);
    blueberries->RefreshItemCondition();
    EXPECT_TRUE(blueberries->isProductUnlock);
    // Another table's level does not open it.
    GBM::Set_Int_PreferenceValue(GCC::TableLevelKey(1, GCC::liveMapName), 1);
    // From here LevelNumberTable applies to table 2. Its level 30 would be ample, but the item
    // belongs to table 1, which has just been put back to level 1.
    GCC::liveRestaurantName = 2;
    GBM::LevelNumberTable(30);
    blueberries->RefreshItemCondition();
    EXPECT_FALSE(blueberries->isProductUnlock);
}

TEST_F(ItemModificationTest, PayingWithTooFewCoinsTakesNothing) {
    auto crepe = Item("Restaurant1CrapeModification");
    // The argument is a difference, so this brings the balance to exactly one coin under the cost.
    // The crepe costs 100 at level 0, which leaves 99; the single coin added later makes 100, and
    // paying ends at 0.
    GBM::SoftCurrencyCoins(crepe->itemEnrichCost - 1 - GBM::SoftCurrencyCoins());
    const int coins = GBM::SoftCurrencyCoins();
    crepe->ItemCostDetectection();
    EXPECT_EQ(GBM::SoftCurrencyCoins(), coins);
    GBM::SoftCurrencyCoins(1);
    crepe->ItemCostDetectection();
    EXPECT_EQ(GBM::SoftCurrencyCoins(), 0);
}

// ---------------------------------------------------------------------------
// Trials.

TEST_F(ItemModificationTest, ATrialRaisesThePriceForFreeAndItsUndoPutsEverythingBack) {
    auto coffee = Item("Restaurant1CoffeeModification");
    const int coins = GBM::SoftCurrencyCoins();
    coffee->EnrichTrailVersion();
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_CoffeeUpgrade), 1);
    EXPECT_EQ(Rest1::PRICE_OF_TABLE1_COFFEE(), 4);
    EXPECT_EQ(GBM::SoftCurrencyCoins(), coins);
    // A running trial is recorded under the item's upgrade key in a stored JSON array, and
    // InTrialRelease answers from that key. The item's own isItemInTrailMode stays false here, so
    // it does not tell whether a trial is on.
    EXPECT_TRUE(GCC::InTrialRelease(GCC::Rest1_CoffeeUpgrade));
    EXPECT_EQ(GBM::Get_String_PreferenceValue(GCC::TrailVersionKeys, ""), "[\"Rest1_CoffeeUpgrade\"]");
    EXPECT_FALSE(coffee->isItemInTrailMode);

    // The undo lowers the stored level from 1 to 0, and the price follows from 4 back to 3. Coins
    // stay equal in both directions, so an undo must not pay out a refund.
    coffee->EraseTrailData();
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest1_CoffeeUpgrade), 0);
    EXPECT_EQ(Rest1::PRICE_OF_TABLE1_COFFEE(), 3);
    EXPECT_EQ(coffee->itemRefineNumber, 0);
    EXPECT_EQ(GBM::SoftCurrencyCoins(), coins);
}

TEST_F(ItemModificationTest, ATrialShortensAStationTimeAndItsUndoLengthensItAgain) {
    GBM::LevelNumberTable(10);
    auto machine = Item("Restauarant1CoffeeMachineModification");
    machine->EnrichTrailVersion();
    EXPECT_FLOAT_EQ(Rest1::MAKING_TIME_OF_COFFEE(), 5.0f - machine->benefitAdjuster);
    machine->EraseTrailData();
    EXPECT_FLOAT_EQ(Rest1::MAKING_TIME_OF_COFFEE(), 5.0f);

    // The live restaurant is still 1 here, yet the trial raises the level stored under the Rest2
    // key and the undo takes it back.
    auto plates = Item("Restaurant2BurgerPlateModification");
    plates->EnrichTrailVersion();
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest2_BurgerPlateUpgrade), 1);
    plates->EraseTrailData();
    EXPECT_EQ(GBM::GetItemUpgradeLevel(GCC::Rest2_BurgerPlateUpgrade), 0);
}

}  // namespace
