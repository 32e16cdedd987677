/*
 * Checks the lookup that turns a table number and a dish name into one shared ServeItem. The tests
 * go through the catalog's single instance and only read from it, so their order does not matter.
 * Identity is compared by address: the same pair must give the same pointer, and a repeated name
 * on another table a different one.
 */
#include <set>

#include <gtest/gtest.h>

#include "model/ServeItemCatalog.h"

namespace {

const ServeItemCatalog& Catalog() { return ServeItemCatalog::Instance(); }

TEST(ServeItemCatalogTest, SameDishOfSameTableIsOneObject) {
    const ServeItem* first = Catalog().Find(1, "crapeChocolate");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Catalog().Find(1, "crapeChocolate"), first);
    EXPECT_EQ(first->Name(), "crapeChocolate");
    EXPECT_EQ(first->TableNo(), 1);
    EXPECT_EQ(first->DebugName(), "1:crapeChocolate");
}

TEST(ServeItemCatalogTest, SameNameOnAnotherTableIsAnotherDish) {
    struct Case {
        const char* name;
        int tableA;
        int tableB;
    };
    const Case cases[] = {
        {"drink", 1, 2},  // coffee and juice
        {"drink", 2, 3},  // juice and milkshake
        {"fish", 4, ServeItemCatalog::EventTableNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ServeItem* a = Catalog().Find(c.tableA, c.name);
        const ServeItem* b = Catalog().Find(c.tableB, c.name);
        // Null differs from a real pointer, so without these two checks a dish missing from one
        // table would pass as "another dish".
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_NE(a, b);
    }
}

TEST(ServeItemCatalogTest, UnknownDishesAndTablesHaveNoIdentity) {
    EXPECT_EQ(Catalog().Find(1, "burgerMeat"), nullptr);  // a burger-shop dish
    EXPECT_EQ(Catalog().Find(1, "Crape"), nullptr);       // names are exact
    EXPECT_EQ(Catalog().Find(1, ""), nullptr);
    EXPECT_EQ(Catalog().Find(0, "crape"), nullptr);
    EXPECT_EQ(Catalog().Find(9, "drink"), nullptr);
    EXPECT_FALSE(Catalog().HasTable(9));
    // An unknown table gives an empty list, so a caller can loop over the names without asking
    // HasTable first.
    EXPECT_TRUE(Catalog().DishNames(9).empty());
}

TEST(ServeItemCatalogTest, EveryListedDishResolvesToItsOwnObject) {
    // With these counts the total is 6 + 8 + 10 + 10 + 28 = 62, so the set must end with 62
    // different pointers.
    const std::pair<int, std::size_t> expectedCounts[] = {
        {1, 6}, {2, 8}, {3, 10}, {4, 10}, {ServeItemCatalog::EventTableNo, 28}};
    std::set<const ServeItem*> seen;
    std::size_t total = 0;
    for (auto [tableNo, count] : expectedCounts) {
        SCOPED_TRACE(tableNo);
        const auto& names = Catalog().DishNames(tableNo);
        EXPECT_EQ(names.size(), count);
        for (const std::string& name : names) {
            const ServeItem* item = Catalog().Find(tableNo, name);
            ASSERT_NE(item, nullptr) << name;
            EXPECT_EQ(item->Name(), name);
            EXPECT_EQ(item->TableNo(), tableNo);
            // The set drops a pointer it already holds while the total still grows, which is how a
            // shared object shows up at the end.
            seen.insert(item);
            ++total;
        }
    }
    EXPECT_EQ(seen.size(), total);  // no two dishes share an object
}

}  // namespace
