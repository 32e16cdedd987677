// The guidance tables of the donut shop and the seafood restaurant hold the
// keys and items the game's saved progress relies on, letter for letter; the
// seafood table's two dishes taught until done and its missing ring; a phrase
// for every step in every language.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformServices.h"
#include "model/RestaurantGuidanceTable.h"
#include "support/CaseName.h"
#include "tutorials/GuidanceRows.h"
#include "tutorials/Restaurant3Guidness.h"
#include "tutorials/Restuarant4TGuidness.h"
#include "world/GameTestWorld.h"

namespace {

using Row = guidancerows::DishRow;
using guidancerows::ExpectRows;

// Each expected row gives the dish name, its zero-based guided level, the pairs of step key and
// item index, the item of a dish that has no steps (-1 otherwise), the key of the whole dish, and
// whether the dish closes its level. The wafer row's 5 is the donut shop's level 6, as the bot
// test plays it.
TEST(LaterTablesGuidanceTable, DonutRowsAreTheKeysAndItemsOfEachStep) {
    using G = Restaurant3Guidness;
    // The item numbers index the guidance's tutorial objects, so they follow the cooking path and
    // not counting order. The strawberry donut goes 0, 1, 7, 2: dough, fryer, cream, plate.
    // Renumbering those objects would move the highlight to another item without changing a key.
    const std::vector<Row> expected = {
        {"drink", 0, {}, 12, G::Rest3DrinkTut, true},
        {"donutStrawberryCream", 0,
         {{"Rest3DonutStrawberryTutRest3Rest3DonutClicked", 0}, {"Rest3DonutStrawberryTutStoveClicked", 1},
          {"Rest3DonutStrawberryTutStrawberryClicked", 7}, {"Rest3DonutStrawberryTutPlateClicked", 2}},
         -1, G::Rest3DonutStrawberryTut, false},
        {"sweetPastriesCream", 1,
         {{"Rest3PastriesCreamTutRest3PastriesClicked", 3}, {"Rest3PastriesCreamTutStoveClicked", 4},
          {"Rest3PastriesCreamTutCreamClicked", 11}, {"Rest3PastriesCreamTutPlateClicked", 5}},
         -1, G::Rest3PastriesCreamTut, true},
        {"donutsChocolate", 2,
         {{"Rest3DonutChocolateTutRest3Rest3DonutClicked", 0}, {"Rest3DonutChocolateTutStoveClicked", 1},
          {"Rest3DonutChocolateTutChocolateClicked", 6}, {"Rest3DonutChocolateTutPlateClicked", 2}},
         -1, G::Rest3DonutChocolateTut, true},
        {"sweetPastriesCreamJelly", 3,
         {{"Rest3PastriesCreamJellyTutRest3PastriesClicked", 3}, {"Rest3PastriesCreamJellyTutStoveClicked", 4},
          {"Rest3PastriesCreamJellyTutCreamClicked", 11}, {"Rest3PastriesCreamJellyTutJellyClicked", 9},
          {"Rest3PastriesCreamJellyTutPlateClicked", 5}},
         -1, G::Rest3PastriesCreamJellyTut, true},
        {"donutsChocolateSprinkles", 4,
         {{"Rest3DonutChocolateSprinklesTutRest3Rest3DonutClicked", 0},
          {"Rest3DonutChocolateSprinklesTutStoveClicked", 1},
          {"Rest3DonutChocolateSprinklesTutChocolateClicked", 6},
          {"Rest3DonutChocolateSprinklesTutSprinklesClicked", 8},
          {"Rest3DonutChocolateSprinklesTutPlateClicked", 2}},
         -1, G::Rest3DonutChocolateSprinklesTut, true},
        {"waffars", 5, {{"Rest3WaferTutWaferStoveClicked", 14}, {"Rest3WaferTutWaferHolderClicked", 13}}, -1,
         G::Rest3WaferTut, true},
        {"sweetPastriesCreamJellyCoconut", 6,
         {{"Rest3PastriesCreamJellyCoconutTutRest3PastriesClicked", 3},
          {"Rest3PastriesCreamJellyCoconutTutStoveClicked", 4},
          {"Rest3PastriesCreamJellyCoconutTutCreamClicked", 11},
          {"Rest3PastriesCreamJellyCoconutTutJellyClicked", 9},
          {"Rest3PastriesCreamJellyCoconutTutCoconutClicked", 10},
          {"Rest3PastriesCreamJellyCoconutTutPlateClicked", 5}},
         -1, G::Rest3PastriesCreamJellyCoconutTut, true},
    };
    ExpectRows(3, expected);
    // The rows name their whole-dish keys through the constants, so a changed constant could slip
    // through them. The literal pins the stored text, which says Shake where the constant says
    // Drink.
    EXPECT_EQ(G::Rest3DrinkTut, "Rest3ShakeTut");
    EXPECT_EQ(G::Rest3WaferTut, "Rest3WaferTut");
    EXPECT_TRUE(GuidanceTableOf(3)->animatesRing);
    // A dish outside the table gives null from Find, so callers have to expect null for dishes
    // that are ordered but not taught.
    EXPECT_EQ(GuidanceTableOf(3)->Find("donut"), nullptr) << "the plain donut has no guidance of its own";
}

// Lobster and fish both carry false in the closing column, so the first guided level stays open
// until the wine row, which carries true. The index is again zero-based but starts at a later
// level: the salad's 4 is level 7.
TEST(LaterTablesGuidanceTable, SeafoodRowsAreTheKeysAndItemsOfEachStep) {
    using G = Restuarant4TGuidness;
    // The optional seventh value marks a dish that is taught until its level is done. Fish and
    // lobster with asparagus set it; the other rows leave it to the default of the row type.
    const std::vector<Row> expected = {
        {"wine", 0, {}, 10, G::Rest4DrinkTut, true},
        {"loobster", 0,
         {{"Rest4LoobsterTutRest4LoobsterClicked", 0}, {"Rest4LoobsterTutStoveClicked", 1},
          {"Rest4LoobsterTutPlateClicked", 2}},
         -1, G::Rest4LoobsterTut, false},
        {"fish", 0,
         {{"Rest4FishTutFishClicked", 3}, {"Rest4FishTutStoveClicked", 4}, {"Rest4FishTutPlateClicked", 5}}, -1,
         G::Rest4FishTut, false, true},
        {"loobsterAsparagus", 1,
         {{"Rest4LoobsterAsapagrusTutRest4LoobsterClicked", 0}, {"Rest4LoobsterAsapagrusTutStoveClicked", 1},
          {"Rest4LoobsterAsapagrusTutAsapagrusClicked", 7}, {"Rest4LoobsterAsapagrusTutPlateClicked", 2}},
         -1, G::Rest4LoobsterAsapagrusTut, true, true},
        {"fishLemon", 2,
         {{"Rest4FishLeamonTutFishClicked", 3}, {"Rest4FishLeamonTutStoveClicked", 4},
          {"Rest4FishLeamonTutLeamonClicked", 8}, {"Rest4FishLeamonTutPlateClicked", 5}},
         -1, G::Rest4FishLeamonTut, true},
        {"fishMines", 3,
         {{"Rest4FishMiniesTutFishClicked", 3}, {"Rest4FishMiniesTutStoveClicked", 4},
          {"Rest4FishMiniesTutMiniesClicked", 9}, {"Rest4FishMiniesTutPlateClicked", 5}},
         -1, G::Rest4FishMiniesTut, true},
        {"mixVegitable", 4, {{"Rest4SaladTutSaladStoveClicked", 11}, {"Rest4SaladTutSaladHolderClicked", 12}}, -1,
         G::Rest4SaladTut, true},
        {"loobsterVinager", 5,
         {{"Rest4LoobsterVinagerTutRest4LoobsterClicked", 0}, {"Rest4LoobsterVinagerTutStoveClicked", 1},
          {"Rest4LoobsterVinagerTutVinagerClicked", 6}, {"Rest4LoobsterVinagerTutPlateClicked", 2}},
         -1, G::Rest4LoobsterVinagerTut, true},
    };
    ExpectRows(4, expected);
    // Pinned as a literal for the same reason as the milkshake key: the constant says Drink, the
    // stored text says Wine.
    EXPECT_EQ(G::Rest4DrinkTut, "Rest4WineTut");
    EXPECT_FALSE(GuidanceTableOf(4)->animatesRing) << "the seafood guidance has no ring animation";
}

// The expected rows name the wine first, yet TaughtOn has to return it last. The wine closes the
// level, so it must not come ahead of the two dishes that still have to be taught.
TEST(LaterTablesGuidanceTable, TheFirstSeafoodLevelTeachesLobsterAndFishBeforeTheWine) {
    const RestaurantGuidanceTable* table = GuidanceTableOf(4);
    ASSERT_NE(table, nullptr);
    const std::vector<const GuidedDish*> first = table->TaughtOn(0);
    // This assertion is fatal because the three lines below index the vector and would read past
    // its end if a dish were absent.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]->dishName, "loobster");
    EXPECT_EQ(first[1]->dishName, "fish");
    EXPECT_EQ(first[2]->dishName, "wine");
    // The count covers the levels and not the rows: the seafood rows use indexes 0 to 5, which
    // makes 6, although eight dishes share them. The donut rows use 0 to 6, which makes 7.
    EXPECT_EQ(table->DishLevels(), 6);
    EXPECT_EQ(GuidanceTableOf(3)->DishLevels(), 7);
}

// Every step of a table's guidance says what to do, in every language.
struct PhraseCase {
    // Passed through CaseName to form the suffix of the generated test's name, so it has to differ
    // between cases.
    std::string name;
    int tableNo;
    // Used as the folder name under "text/", so its spelling and capitals must match the asset
    // folder.
    std::string language;
};

class LaterTablesGuidancePhrases : public testsupport::GameTestWorld, public ::testing::WithParamInterface<PhraseCase> {
protected:
    // The platform services are reset on both sides of a case, so it neither starts from another
    // test's services nor leaves its own behind.
    void SetUp() override { engine::ResetPlatformServices(); }
    void TearDown() override { engine::ResetPlatformServices(); }
};

TEST_P(LaterTablesGuidancePhrases, EveryStepHasAPhrase) {
    const PhraseCase& c = GetParam();
    const RestaurantGuidanceTable* table = GuidanceTableOf(c.tableNo);
    ASSERT_NE(table, nullptr);
    std::ifstream in(engine::DataFolder::AssetPath("text/" + c.language + "/tableguides.json"));
    ASSERT_TRUE(in.good());
    // With the last argument false, malformed JSON gives a discarded value instead of an
    // exception. That value is not an object, so the next assertion reports the broken file.
    const nlohmann::json texts = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(texts.is_object());
    std::vector<std::string> phrases;
    // A highlight-only dish, such as a drink, has no steps and keeps its single phrase on the dish
    // itself. Walking the steps alone would leave the drinks' phrases unchecked.
    for (const GuidedDish& dish : table->dishes) {
        if (dish.HighlightOnly()) phrases.push_back(dish.highlightPhrase);
        for (const GuidanceStep& step : dish.steps) phrases.push_back(step.phrase);
    }
    for (const std::string& phrase : phrases) {
        // An empty phrase is a fault of the table and not of a language file, so it stops the case
        // before any lookup.
        ASSERT_FALSE(phrase.empty()) << "a step without a phrase";
        // The phrase itself is the key into the language file. The order of the conditions
        // matters: indexing a const JSON object with an absent key is undefined, so contains has
        // to be asked first, and get needs a string.
        EXPECT_TRUE(texts.contains(phrase) && texts[phrase].is_string() && !texts[phrase].get<std::string>().empty())
            << "\"" << phrase << "\"";
    }
}

// Two tables times three languages gives six cases. A new language or guided table needs its own
// entries here to be covered.
INSTANTIATE_TEST_SUITE_P(Tables, LaterTablesGuidancePhrases,
                         ::testing::Values(PhraseCase{"donut English", 3, "English"},
                                           PhraseCase{"donut French", 3, "French"},
                                           PhraseCase{"donut Spanish", 3, "Spanish"},
                                           PhraseCase{"seafood English", 4, "English"},
                                           PhraseCase{"seafood French", 4, "French"},
                                           PhraseCase{"seafood Spanish", 4, "Spanish"}),
                         [](const auto& info) { return testsupport::CaseName(info.param.name); });

}  // namespace
