// The level checker's fully upgraded kitchen: every item of the table bought
// to its final level through the item model, the coins left as they were.
#include "automation/FullyUpgradedKitchen.h"
#include "economy/EconomyFixture.h"
#include "economy/GameBusinessModel.h"
#include "economy/KitchenUpgradeCatalog.h"
#include "model/GameKeys.h"

namespace economytest {
namespace {

using GBM = GameBusinessModel;
using Rest1 = GameBusinessModel::Rest1_Economy;

using FullyUpgradedKitchenTest = EconomyTest;

TEST_F(FullyUpgradedKitchenTest, EveryBreakfastItemEndsAtItsFinalLevelAndTheCoinsAreUntouched) {
    const int coins = GBM::SoftCurrencyCoins();
    const std::vector<std::string> upgraded = UpgradeKitchenFully(1);

    std::vector<std::string> all = KitchenUpgradeCatalog::IngredientNames(1);
    for (const std::string& station : KitchenUpgradeCatalog::StationNames(1)) all.push_back(station);
    EXPECT_EQ(upgraded, all);
    for (const std::string& name : all) {
        std::unique_ptr<ItemModification> item = KitchenUpgradeCatalog::Make(name);
        ASSERT_NE(item, nullptr) << name;
        item->RefreshItemCondition();
        EXPECT_EQ(item->itemRefineNumber, 2) << name;
    }
    EXPECT_EQ(GBM::SoftCurrencyCoins(), coins);

    // Two price steps of one coin on every part; the toaster's one step and
    // the coffee machine's two take a second each.
    for (int price : {Rest1::PRICE_OF_REST1_CRAPE(), Rest1::PRICE_OF_REST1_CHOCOLATE(), Rest1::PRICE_OF_REST1_STRAWBERRY(),
                      Rest1::PRICE_OF_TABLE1_CHEESE(), Rest1::PRICE_OF_REST1_BLUEBERRIES(), Rest1::PRICE_OF_TABLE1_COFFEE()})
        EXPECT_EQ(price, 5);
    EXPECT_FLOAT_EQ(Rest1::COOKING_TIME_OF_BREAD(), 3.0f);
    EXPECT_FLOAT_EQ(Rest1::MAKING_TIME_OF_COFFEE(), 3.0f);
    EXPECT_EQ(GBM::CrapeStoveQuantity(), 4);
    EXPECT_EQ(GBM::ToastPlateQuantity(), 4);
    // Other tables are left alone.
    EXPECT_EQ(GBM::Rest2_Economy::PRICE_OF_REST2_BURGER_MEAT(), 4);
}

TEST_F(FullyUpgradedKitchenTest, ASecondRunBuysNothingMore) {
    UpgradeKitchenFully(1);
    const int crepe = Rest1::PRICE_OF_REST1_CRAPE();
    const float toast = Rest1::COOKING_TIME_OF_BREAD();
    UpgradeKitchenFully(1);
    EXPECT_EQ(Rest1::PRICE_OF_REST1_CRAPE(), crepe);
    EXPECT_FLOAT_EQ(Rest1::COOKING_TIME_OF_BREAD(), toast);
}

TEST_F(FullyUpgradedKitchenTest, ATableWithoutItemsBuysNothing) { EXPECT_TRUE(UpgradeKitchenFully(9).empty()); }

}  // namespace
}  // namespace economytest
