// The breakfast house's guidance table holds the keys and items the game's
// saved progress relies on, letter for letter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/RestaurantGuidanceTable.h"
#include "tutorials/Restaurant1Guidness.h"

namespace {

struct DishRow {
    std::string dishName;
    int levelIndex;
    std::vector<std::pair<std::string, int>> steps;
    int highlightObject;
    std::string completionKey;
    bool closesLevel;
};

TEST(GuidanceTableTest, BreakfastRowsAreTheKeysAndItemsOfEachStep) {
    const std::vector<DishRow> expected = {
        {"drink", 0, {}, 7, Restaurant1Guidness::Rest1DrinkTut, true},
        {"crapeChocolate", 0,
         {{"Rest1ToastChocolateTutcrapyClicked", 0}, {"Rest1ToastChocolateTutStoveClicked", 1},
          {"Rest1ToastChocolateTutChocolateClicked", 3}, {"Rest1ToastChocolateTutPlateClicked", 2}},
         -1, Restaurant1Guidness::Rest1CrapeChocolateTut, false},
        {"crapeWhiteCream", 1,
         {{"Rest1ToastCheeseTutcrapyClicked", 0}, {"Rest1ToastCheeseTutStoveClicked", 1},
          {"Rest1ToastCheeseTutCheeseClicked", 5}, {"Rest1ToastCheeseTutPlateClicked", 2}},
         -1, Restaurant1Guidness::Rest1CrapeWhiteCreamTut, true},
        {"crapeChocolateStraberry", 2,
         {{"Rest1ToastChocolateBerriesTutcrapyClicked", 0}, {"Rest1ToastChocolateBerriesTutStoveClicked", 1},
          {"Rest1ToastChocolateBerriesTutChocolateClicked", 3}, {"Rest1ToastChocolateBerriesTutBerriesClicked", 4},
          {"Rest1ToastChocolateBerriesTutPlateClicked", 2}},
         -1, Restaurant1Guidness::Rest1CrapeChocolateStraberryTut, true},
        {"crapeWhiteBlueBerries", 3,
         {{"Rest1ToastCheeseEggTutcrapyClicked", 0}, {"Rest1ToastCheeseEggTutStoveClicked", 1},
          {"Rest1ToastCheeseEggTutCheeseClicked", 5}, {"Rest1ToastCheeseEggTutBlueBerriesClicked", 6},
          {"Rest1ToastCheeseEggTutPlateClicked", 2}},
         -1, Restaurant1Guidness::Rest1CrapeWhiteCreamBlueBerriesTut, true},
    };
    const RestaurantGuidanceTable* table = GuidanceTableOf(1);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->dishes.size(), expected.size());
    for (const DishRow& row : expected) {
        SCOPED_TRACE(row.dishName);
        const GuidedDish* dish = table->Find(row.dishName);
        ASSERT_NE(dish, nullptr);
        EXPECT_EQ(dish->levelIndex, row.levelIndex);
        EXPECT_EQ(dish->highlightObject, row.highlightObject);
        EXPECT_EQ(dish->completionKey, row.completionKey);
        EXPECT_EQ(dish->closesLevel, row.closesLevel);
        ASSERT_EQ(dish->steps.size(), row.steps.size());
        for (size_t i = 0; i < row.steps.size(); ++i) {
            EXPECT_EQ(dish->steps[i].key, row.steps[i].first);
            EXPECT_EQ(dish->steps[i].tutorialObject, row.steps[i].second);
        }
    }
}

TEST(GuidanceTableTest, TheFirstGuidedLevelTeachesTheCrepeBeforeTheCoffee) {
    const RestaurantGuidanceTable* table = GuidanceTableOf(1);
    ASSERT_NE(table, nullptr);
    const std::vector<const GuidedDish*> first = table->TaughtOn(0);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->dishName, "crapeChocolate");
    EXPECT_EQ(first[1]->dishName, "drink");
    EXPECT_TRUE(table->TaughtOn(4).empty()) << "level 13 teaches the cupcake, not a dish";
    EXPECT_EQ(GuidanceTableOf(5), nullptr) << "the event table never guides";
}

}  // namespace
