#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/ServeItem.h"

// Hands out the one ServeItem object of every dish of every table. The level
// data and the kitchen both ask here, so an order's dish and a finished plate
// share the same pointer. Built once with every table's dish list and never
// changed afterwards; the objects live for the whole process.
class ServeItemCatalog {
public:
    // Table numbers: 1 breakfast house, 2 burger shop, 3 donut shop,
    // 4 seafood restaurant, and the seasonal event table below.
    static constexpr int EventTableNo = 5;

    static const ServeItemCatalog& Instance();

    // The identity of a dish by its dish field name ("crapeChocolate");
    // nullptr when that table has no such dish or there is no such table.
    const ServeItem* Find(int tableNo, std::string_view dishName) const;

    // Dish field names of a table in menu order; empty for an unknown table.
    const std::vector<std::string>& DishNames(int tableNo) const;
    bool HasTable(int tableNo) const;
    std::vector<int> TableNumbers() const;

private:
    ServeItemCatalog();

    std::map<int, std::vector<std::string>> dishNames;
    std::map<std::pair<int, std::string>, std::unique_ptr<ServeItem>> items;
};
