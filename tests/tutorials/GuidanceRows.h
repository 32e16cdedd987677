/*
 * Compares a restaurant's guidance table with the rows a test expects. A test lists DishRow values
 * and hands them to ExpectRows with the table's number. Dishes are looked up by name, so their
 * order is not checked, while the steps of a dish must match in order. The equal row count catches
 * a dish added to the table.
 */
#pragma once
// The rows of a restaurant's guidance table as the tests expect them, letter
// for letter, and the check that the table holds exactly those rows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/RestaurantGuidanceTable.h"

namespace guidancerows {

struct DishRow {
    std::string dishName;
    int levelIndex;
    std::vector<std::pair<std::string, int>> steps;
    int highlightObject;
    std::string completionKey;
    bool closesLevel;
    // Rows may leave this out, yet it is still compared, so an unexpected gate in the table fails.
    bool gatedByCompletionKey = false;
};

// A failed ASSERT leaves only this function; the calling test carries on.
inline void ExpectRows(int tableNo, const std::vector<DishRow>& expected) {
    const RestaurantGuidanceTable* table = GuidanceTableOf(tableNo);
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
        EXPECT_EQ(dish->gatedByCompletionKey, row.gatedByCompletionKey);
        ASSERT_EQ(dish->steps.size(), row.steps.size());
        for (size_t i = 0; i < row.steps.size(); ++i) {
            EXPECT_EQ(dish->steps[i].key, row.steps[i].first);
            EXPECT_EQ(dish->steps[i].tutorialObject, row.steps[i].second);
        }
    }
}

}  // namespace guidancerows
