// The guidance tables of the breakfast house and the burger shop hold the keys and items the game's
// saved progress relies on, letter for letter.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformServices.h"
#include "model/RestaurantGuidanceTable.h"
#include "tutorials/GuidanceRows.h"
#include "tutorials/Restaurant1Guidness.h"
#include "tutorials/Restaurant2Guidness.h"
#include "world/GameTestWorld.h"

namespace {

using guidancerows::DishRow;
using guidancerows::ExpectRows;

// Each step pairs the stored key with the number of the item to highlight. Numbers are shared
// between dishes: every crepe goes through 0 and 1 and ends at 2, with its toppings in between,
// such as 3 then 4 for crapeChocolateStraberry.
TEST(GuidanceTableTest, BreakfastRowsAreTheKeysAndItemsOfEachStep) {
    // A dish has either steps and a highlight object of -1, or, like the drink, no steps and a
    // highlight object of its own.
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
    ExpectRows(1, expected);
}

// ExpectRows ignores the order of dishes, so the teaching order is fixed here. Both dishes have
// level index 0 and only the drink closes the level, so the crepe has to come first.
TEST(GuidanceTableTest, TheFirstGuidedLevelTeachesTheCrepeBeforeTheCoffee) {
    const RestaurantGuidanceTable* table = GuidanceTableOf(1);
    ASSERT_NE(table, nullptr);
    const std::vector<const GuidedDish*> first = table->TaughtOn(0);
    // Stops the test on a wrong count, since the next lines index both entries.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->dishName, "crapeChocolate");
    EXPECT_EQ(first[1]->dishName, "drink");
    // The breakfast rows use level indexes 0 to 3, so index 4 must give an empty list.
    EXPECT_TRUE(table->TaughtOn(4).empty()) << "level 13 teaches the cupcake, not a dish";
    // A restaurant without guidance has no table at all, so callers must be ready for null.
    EXPECT_EQ(GuidanceTableOf(5), nullptr) << "the event table never guides";
}

// Items 0 to 3 are the bun, the patty, the grill and the plate that the burger level highlights in
// turn. Toppings go in before the plate: burgerMeatShenayPary runs 0, 1, 2, 5, 3, with 5 for the
// lettuce.
TEST(GuidanceTableTest, BurgerRowsAreTheKeysAndItemsOfEachStep) {
    // At level index 0 the burger leaves the level open and the drink closes it; each later index
    // has a single dish, which closes its own level.
    const std::vector<DishRow> expected = {
        {"drink", 0, {}, 4, Restaurant2Guidness::Rest2DrinkTut, true},
        {"burgerMeat", 0,
         {{"Rest2BurgerPattyBurgerClicked", 0}, {"Rest2BurgerPattyPattyClicked", 1},
          {"Rest2BurgerPattyStoveClicked", 2}, {"Rest2BurgerPattyPlateClicked", 3}},
         -1, Restaurant2Guidness::Rest2PattyTut, false},
        {"burgerMeatShenayPary", 1,
         {{"Rest2BurgerPattyGreenLeavesTutBurgerClicked", 0}, {"Rest2BurgerPattyGreenLeavesTutPattyClicked", 1},
          {"Rest2BurgerPattyGreenLeavesTutStoveClicked", 2}, {"Rest2BurgerPattyGreenLeavesTutGreenLeaveClicked", 5},
          {"Rest2BurgerPattyGreenLeavesTutPlateClicked", 3}},
         -1, Restaurant2Guidness::Rest2BurgerGreenLeavesTut, true},
        {"hotDogMeat", 2,
         {{"Rest2HotDogSausageTutRest2HotDogClicked", 6}, {"Rest2HotDogSausageTutRest2SausageClicked", 7},
          {"Rest2HotDogSausageTutStoveClicked", 8}, {"Rest2HotDogSausageTutPlateClicked", 9}},
         -1, Restaurant2Guidness::Rest2HotDogSausageTut, true},
        {"hotDogMeatChakni", 3,
         {{"Rest2HotDogSausageCheeseSauceTutRest2HotDogClicked", 6},
          {"Rest2HotDogSausageCheeseSauceTutRest2SausageClicked", 7},
          {"Rest2HotDogSausageCheeseSauceTutStoveClicked", 8},
          {"Rest2HotDogSausageCheeseSauceTutCheeseSauceClicked", 10},
          {"Rest2HotDogSausageCheeseSauceTutPlateClicked", 9}},
         -1, Restaurant2Guidness::Rest2HotDogSausageSauceTut, true},
        {"burgerMeatSheenayParyPaneer", 4,
         {{"Rest2BurgerPattyCheeseGreenLeavesTutBurgerClicked", 0},
          {"Rest2BurgerPattyCheeseGreenLeavesTutPattyClicked", 1},
          {"Rest2BurgerPattyCheeseGreenLeavesTutStoveClicked", 2},
          {"Rest2BurgerPattyCheeseGreenLeavesTutCheeseClicked", 11},
          {"Rest2BurgerPattyCheeseGreenLeavesTutGreenLeaveClicked", 5},
          {"Rest2BurgerPattyCheeseGreenLeavesTutPlateClicked", 3}},
         -1, Restaurant2Guidness::Rest2BurgerCheeseGreenLeavesTut, true},
        {"aloganoChips", 5, {{"Rest2FriesTutFriesHolderClicked", 13}}, -1, Restaurant2Guidness::Rest2FriesTut, true},
    };
    ExpectRows(2, expected);
    // The rows above name these constants, so a constant and the table changed together would
    // still match. The literal texts pin the stored keys themselves.
    EXPECT_EQ(Restaurant2Guidness::Rest2DrinkTut, "Rest2JuiceTut");
    EXPECT_EQ(Restaurant2Guidness::Rest2PattyTut, "Rest2BurgerPatty");
    // The row count and the names already rule this dish out; the check states that its absence is
    // intended.
    EXPECT_EQ(GuidanceTableOf(2)->Find("burgerMeatPaneer"), nullptr) << "the cheese burger has no guidance of its own";
}

// Every step of the burger guidance says what to do, in every language.
class GuidancePhrases : public testsupport::GameTestWorld {
protected:
    // Puts the data folder and the localisation back to their start values, so the asset paths
    // below do not depend on an earlier test.
    void SetUp() override { engine::ResetPlatformServices(); }
    void TearDown() override { engine::ResetPlatformServices(); }
};

// Collects the phrases once, then looks each of them up in the text file of every language. The
// phrase itself is the key in that file.
TEST_F(GuidancePhrases, EveryBurgerStepHasAPhraseInEveryLanguage) {
    const RestaurantGuidanceTable* table = GuidanceTableOf(2);
    ASSERT_NE(table, nullptr);
    std::vector<std::string> phrases;
    for (const GuidedDish& dish : table->dishes) {
        // A highlight-only dish keeps its phrase on the dish, as it has no step to carry one. The
        // steps of the other dishes add 25 phrases.
        if (dish.HighlightOnly()) phrases.push_back(dish.highlightPhrase);
        for (const GuidanceStep& step : dish.steps) phrases.push_back(step.phrase);
    }
    for (const std::string language : {"English", "French", "Spanish"}) {
        SCOPED_TRACE(language);
        std::ifstream in(engine::DataFolder::AssetPath("text/" + language + "/burgershop.json"));
        ASSERT_TRUE(in.good());
        // With exceptions turned off, a malformed file gives a discarded value, which is not an
        // object, so the next assertion reports it under the language's trace.
        const nlohmann::json texts = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(texts.is_object());
        for (const std::string& phrase : phrases) {
            ASSERT_FALSE(phrase.empty()) << "a step without a phrase";
            // The order matters: indexing a const object with a missing key is undefined, and
            // reading a value that is not a string as one throws. An empty translation counts as
            // missing.
            EXPECT_TRUE(texts.contains(phrase) && texts[phrase].is_string() && !texts[phrase].get<std::string>().empty())
                << "\"" << phrase << "\"";
        }
    }
}

}  // namespace
