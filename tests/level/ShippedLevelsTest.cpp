/*
 * Checks the level data of four restaurants, fetched through LevelLibrary by restaurant name, and
 * the JSON example in the level format document, parsed through LevelFileReader. The load tests
 * want a non-null result with an empty issue list, then walk the levels in order, keeping a
 * running total of keys to prove that no level asks for more than the earlier ones give. The order
 * tests gather the dishes of each sub-level and compare them with a table of the first level where
 * each dish may appear. Fatal assertions stand before every use of a pointer or table entry they
 * protect, while plain expectations let one run report several faulty levels.
 */
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/BuildPaths.h"
#include "level/LevelFileReader.h"
#include "level/LevelLibrary.h"
#include "model/ServeItemCatalog.h"

namespace {

// Each issue starts with a line break, so the list begins below the assertion's own message; an
// empty list gives an empty string and adds nothing.
std::string Issues(const std::vector<LevelIssue>& issues) {
    std::string text;
    for (const LevelIssue& issue : issues) text += "\n  " + issue.Line();
    return text;
}

// Being a set, the result holds a dish once however often it is ordered: customers wanting crape,
// drink and crape give two names. Each serveItems entry is dereferenced, so none may be null.
std::set<std::string> DishesOf(const SubLevels& sub) {
    std::set<std::string> names;
    for (const CustomersData& customer : sub.customerDataList) {
        for (const ServeItem* item : customer.serveItems) names.insert(item->Name());
    }
    return names;
}

TEST(ShippedLevelsTest, BreakfastHouseLevelsLoadCleanly) {
    LevelLibrary& library = LevelLibrary::Instance();
    const RestLevels* levels = library.Levels("BreakFastRes");
    ASSERT_NE(levels, nullptr) << Issues(library.Issues("BreakFastRes"));
    // A non-null result is not enough for a clean load, so the issue list is checked separately
    // and printed when it has entries.
    EXPECT_TRUE(library.Issues("BreakFastRes").empty()) << Issues(library.Issues("BreakFastRes"));
    ASSERT_GE(levels->levels.size(), 3u);

    int keysBefore = 0;
    for (std::size_t i = 0; i < levels->levels.size(); ++i) {
        const Level& level = levels->levels[i];
        // Adds the one-based level number to each failure in this pass of the loop, matching
        // levelNo rather than the index.
        SCOPED_TRACE("level " + std::to_string(i + 1));
        EXPECT_EQ(level.subLevels.size(), 3u);  // the level list shows three stars
        int keys = 0;
        for (const SubLevels& sub : level.subLevels) {
            EXPECT_EQ(sub.tableNo, 1);
            EXPECT_EQ(sub.levelNo, static_cast<int>(i) + 1);
            if (sub.haveKey) ++keys;
        }
        EXPECT_EQ(keys, 1);
        // A level can only be opened with keys won before it.
        EXPECT_LE(level.reqKey, keysBefore);
        // Added only after the reqKey check, so a level's own key cannot help to open it. With one
        // key per level, the first may require 0, the second at most 1 and the third at most 2.
        keysBefore += keys;
    }
}

TEST(ShippedLevelsTest, BreakfastHouseLevelsIntroduceOneThingAtATime) {
    const RestLevels* levels = LevelLibrary::Instance().Levels("BreakFastRes");
    ASSERT_NE(levels, nullptr);
    ASSERT_GE(levels->levels.size(), 3u);

    for (const SubLevels& sub : levels->levels[0].subLevels) {
        EXPECT_GT(sub.coins, 0);
        // The guided first play's clock runs through its guidance, so 1-1
        // gives a new player more time than its replays need.
        const bool guided = sub.subLevelNo == 1;
        // Both bounds are inclusive and the two ranges do not overlap: 95 s fails for sub-level 1,
        // which needs at least 100, and for the others, which allow at most 90.
        EXPECT_GE(sub.levelTime, guided ? 100.0f : 60.0f) << sub.subLevelNo;
        EXPECT_LE(sub.levelTime, guided ? 150.0f : 90.0f) << sub.subLevelNo;
        EXPECT_EQ(sub.sideTarget, 0);
        const std::set<std::string> dishes = DishesOf(sub);
        EXPECT_TRUE(dishes.contains("crape") && dishes.contains("drink"));
        // The crape and the drink are required above; crapeChocolate is merely allowed, and any
        // other dish fails.
        for (const std::string& dish : dishes) {
            EXPECT_TRUE(dish == "crape" || dish == "drink" || dish == "crapeChocolate") << dish;
        }
    }
    // The guided first play teaches the chocolate crepe from the first order.
    ASSERT_FALSE(levels->levels[0].subLevels.front().customerDataList.empty());
    const CustomersData& firstOrder = levels->levels[0].subLevels.front().customerDataList.front();
    // Exactly one dish is wanted, and the fatal check also keeps front() below from running on an
    // empty list.
    ASSERT_EQ(firstOrder.serveItems.size(), 1u);
    EXPECT_EQ(firstOrder.serveItems.front()->Name(), "crapeChocolate");

    bool chocolate = false;
    for (const SubLevels& sub : levels->levels[1].subLevels) {
        // One sub-level with the dish is enough; once true, the flag stays true for the rest of
        // the loop.
        chocolate = chocolate || DishesOf(sub).contains("crapeChocolate");
    }
    EXPECT_TRUE(chocolate);

    bool customerCount = false;
    bool sideTarget = false;
    for (const SubLevels& sub : levels->levels[2].subLevels) {
        // The two flags are independent, so different sub-levels may satisfy them. A sideTarget of
        // 0 or 4 does not count.
        customerCount = customerCount || !sub.IsTimed();
        sideTarget = sideTarget || (sub.sideTarget >= 1 && sub.sideTarget <= 3);
    }
    EXPECT_TRUE(customerCount);
    EXPECT_TRUE(sideTarget);
}

TEST(ShippedLevelsTest, BurgerShopLevelsLoadCleanlyWithOneKeyEach) {
    LevelLibrary& library = LevelLibrary::Instance();
    const RestLevels* levels = library.Levels("BurgerShopRes");
    ASSERT_NE(levels, nullptr) << Issues(library.Issues("BurgerShopRes"));
    EXPECT_TRUE(library.Issues("BurgerShopRes").empty()) << Issues(library.Issues("BurgerShopRes"));
    // The first map's key totals: the breakfast house's 15 keys, then the burger shop's 30.
    ASSERT_EQ(levels->levels.size(), 30u);
    // Counts this restaurant's keys alone, starting from zero. A reqKey that relied on keys from
    // another restaurant would fail here: level 30 may ask for at most 29.
    int keysBefore = 0;
    for (std::size_t i = 0; i < levels->levels.size(); ++i) {
        const Level& level = levels->levels[i];
        SCOPED_TRACE("level " + std::to_string(i + 1));
        EXPECT_EQ(level.subLevels.size(), 3u);
        int keys = 0;
        for (const SubLevels& sub : level.subLevels) {
            EXPECT_EQ(sub.tableNo, 2);
            EXPECT_EQ(sub.levelNo, static_cast<int>(i) + 1);
            if (sub.haveKey) ++keys;
        }
        EXPECT_EQ(keys, 1);
        EXPECT_LE(level.reqKey, keysBefore);
        keysBefore += keys;
    }
}

// A dish is ordered only from the level that brings its items into the kitchen.
TEST(ShippedLevelsTest, BurgerShopOrdersOnlyWhatItsKitchenHasAtThatLevel) {
    const RestLevels* levels = LevelLibrary::Instance().Levels("BurgerShopRes");
    ASSERT_NE(levels, nullptr);
    // Maps each dish to the lowest level that may order it: hotDogMeat in level 6 fails, in level
    // 7 it passes.
    const std::map<std::string, int> firstLevel = {
        {"burgerMeat", 1},       {"drink", 1},      {"burgerMeatShenayPary", 3}, {"burgerMeatPaneer", 5},
        {"burgerMeatSheenayParyPaneer", 5}, {"hotDogMeat", 7}, {"hotDogMeatChakni", 9}, {"aloganoChips", 12}};
    std::set<std::string> seen;
    for (const Level& level : levels->levels)
        for (const SubLevels& sub : level.subLevels)
            for (const std::string& dish : DishesOf(sub)) {
                // Must come before at(), which throws for a missing key. An unlisted dish ends the
                // whole test here.
                ASSERT_TRUE(firstLevel.contains(dish)) << dish;
                EXPECT_GE(sub.levelNo, firstLevel.at(dish)) << dish << " in " << sub.assetName;
                seen.insert(dish);
            }
    // Every name in seen is already known to be a key of the table, so equal sizes mean equal
    // sets. A table entry that no customer orders makes this fail.
    EXPECT_EQ(seen.size(), firstLevel.size()) << "every dish is ordered somewhere";
}

TEST(ShippedLevelsTest, DonutShopLevelsLoadCleanlyWithOneKeyEach) {
    LevelLibrary& library = LevelLibrary::Instance();
    const RestLevels* levels = library.Levels("DonutShopRes");
    ASSERT_NE(levels, nullptr) << Issues(library.Issues("DonutShopRes"));
    EXPECT_TRUE(library.Issues("DonutShopRes").empty()) << Issues(library.Issues("DonutShopRes"));
    // The first map's key totals 15, 45, 55: the donut shop holds ten keys.
    ASSERT_EQ(levels->levels.size(), 10u);
    // Ten levels with exactly one key each, as checked below, make up the ten keys.
    int keysBefore = 0;
    for (std::size_t i = 0; i < levels->levels.size(); ++i) {
        const Level& level = levels->levels[i];
        SCOPED_TRACE("level " + std::to_string(i + 1));
        EXPECT_EQ(level.subLevels.size(), 3u);
        int keys = 0;
        for (const SubLevels& sub : level.subLevels) {
            EXPECT_EQ(sub.tableNo, 3);
            EXPECT_EQ(sub.levelNo, static_cast<int>(i) + 1);
            if (sub.haveKey) ++keys;
        }
        EXPECT_EQ(keys, 1);
        EXPECT_LE(level.reqKey, keysBefore);
        keysBefore += keys;
    }
}

// A dish is ordered only from the level that brings its items into the kitchen.
TEST(ShippedLevelsTest, DonutShopOrdersOnlyWhatItsKitchenHasAtThatLevel) {
    const RestLevels* levels = LevelLibrary::Instance().Levels("DonutShopRes");
    ASSERT_NE(levels, nullptr);
    const std::map<std::string, int> firstLevel = {
        {"donutStrawberryCream", 1}, {"donut", 1}, {"drink", 1}, {"sweetPastriesCream", 2}, {"donutsChocolate", 3},
        {"sweetPastriesCreamJelly", 4}, {"donutsChocolateSprinkles", 5}, {"donutStrawberryCreamSprinkles", 5},
        {"waffars", 6}, {"sweetPastriesCreamJellyCoconut", 7}};
    std::set<std::string> seen;
    for (const Level& level : levels->levels)
        for (const SubLevels& sub : level.subLevels)
            for (const std::string& dish : DishesOf(sub)) {
                ASSERT_TRUE(firstLevel.contains(dish)) << dish;
                EXPECT_GE(sub.levelNo, firstLevel.at(dish)) << dish << " in " << sub.assetName;
                seen.insert(dish);
            }
    // Catches a table entry left behind after its dish was dropped from the levels.
    EXPECT_EQ(seen.size(), firstLevel.size()) << "every dish is ordered somewhere";
}

TEST(ShippedLevelsTest, FormatDocumentExampleLoads) {
    std::ifstream in(engine::BuildPaths::AssetFolder() + "/../docs/level-format.md");
    ASSERT_TRUE(in) << "docs/level-format.md not found";
    std::stringstream text;
    text << in.rdbuf();
    const std::string doc = text.str();
    // The language tag and line break are part of the search, so untagged code blocks are skipped
    // and the first JSON block is taken.
    const std::string fence = "```json\n";
    std::size_t start = doc.find(fence);
    ASSERT_NE(start, std::string::npos);
    // Without this step the search for the closing fence would match the opening one at the same
    // position and cut out an empty text.
    start += fence.size();
    std::size_t end = doc.find("```", start);
    ASSERT_NE(end, std::string::npos);

    LevelFileResult result = LevelFileReader::Read(doc.substr(start, end - start), "example");
    ASSERT_TRUE(result.Ok()) << Issues(result.issues);
    // Ok() alone would let an example with reported issues pass, so the list must be empty too.
    EXPECT_TRUE(result.issues.empty()) << Issues(result.issues);
    const auto& levels = result.levels->levels;
    ASSERT_EQ(levels.size(), 2u);
    // These values mirror the document's example, so changing its asset names or customers means
    // changing them here as well.
    EXPECT_EQ(levels[0].subLevels[0].assetName, "Rest1_Level1_1");
    EXPECT_EQ(levels[0].subLevels[1].customerDataList.size(), 3u);
    EXPECT_EQ(levels[1].subLevels[0].assetName, "Rest1_Level2_1");
}

}  // namespace


// The seafood restaurant: ten levels of three sub-levels, one key each (the
// first map's last ten keys), and no dish ordered before its level brings
// its items into the kitchen.
TEST(ShippedLevelsTest, SeafoodLevelsLoadCleanlyWithOneKeyEachAndOrderOnlyWhatTheKitchenHas) {
    // Key totals and dish levels are checked in one pass here, so an unlisted dish also ends the
    // key checks for the remaining levels.
    LevelLibrary& library = LevelLibrary::Instance();
    const RestLevels* levels = library.Levels("SeaFoodRes");
    ASSERT_NE(levels, nullptr) << Issues(library.Issues("SeaFoodRes"));
    EXPECT_TRUE(library.Issues("SeaFoodRes").empty()) << Issues(library.Issues("SeaFoodRes"));
    ASSERT_EQ(levels->levels.size(), 10u);
    const std::map<std::string, int> firstLevel = {
        {"fish", 1},           {"wine", 1},         {"fishLemon", 2},         {"loobster", 3},
        {"fishMines", 4},      {"fishLemonMinies", 4}, {"loobsterAsparagus", 5}, {"loobsterVinager", 6},
        {"loobsterAsparagusVinager", 6}, {"mixVegitable", 7}};
    std::set<std::string> seen;
    int keysBefore = 0;
    for (std::size_t i = 0; i < levels->levels.size(); ++i) {
        const Level& level = levels->levels[i];
        SCOPED_TRACE("level " + std::to_string(i + 1));
        EXPECT_EQ(level.subLevels.size(), 3u);
        int keys = 0;
        for (const SubLevels& sub : level.subLevels) {
            EXPECT_EQ(sub.tableNo, 4);
            EXPECT_EQ(sub.levelNo, static_cast<int>(i) + 1);
            if (sub.haveKey) ++keys;
            for (const std::string& dish : DishesOf(sub)) {
                ASSERT_TRUE(firstLevel.contains(dish)) << dish;
                EXPECT_GE(sub.levelNo, firstLevel.at(dish)) << dish << " in " << sub.assetName;
                seen.insert(dish);
            }
        }
        EXPECT_EQ(keys, 1);
        EXPECT_LE(level.reqKey, keysBefore);
        keysBefore += keys;
    }
    EXPECT_EQ(seen.size(), firstLevel.size()) << "every dish is ordered somewhere";
}
