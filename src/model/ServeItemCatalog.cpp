/*
 * Turns fixed lists of dish names into one heap object per table and name, then answers lookups
 * from them. The first call to Instance copies the lists and creates the objects; after that the
 * catalog is reached through a const reference. Lookups that miss give null or an empty list and
 * add nothing.
 */
#include "model/ServeItemCatalog.h"

namespace {

// The dishes each table's serving-items controller knows, by field name.
const std::map<int, std::vector<std::string>>& BuiltInDishes() {
    // Built on first use, so static initializers elsewhere can ask for the catalog without
    // depending on initialization order.
    static const std::map<int, std::vector<std::string>> dishes = {
        {1,
         {"crape", "crapeChocolate", "crapeChocolateStraberry", "crapeWhiteCream",
          "crapeWhiteBlueBerries", "drink"}},
        {2,
         {"burgerMeat", "burgerMeatShenayPary", "burgerMeatPaneer", "burgerMeatSheenayParyPaneer",
          "hotDogMeat", "hotDogMeatChakni", "aloganoChips", "drink"}},
        {3,
         {"drink", "sweetPastriesCream", "sweetPastriesCreamJelly",
          "sweetPastriesCreamJellyCoconut", "donut", "donutsChocolate", "donutsChocolateSprinkles",
          "donutStrawberryCream", "donutStrawberryCreamSprinkles", "waffars"}},
        {4,
         {"wine", "loobster", "loobsterAsparagus", "loobsterVinager", "loobsterAsparagusVinager",
          "fish", "fishLemon", "fishMines", "fishLemonMinies", "mixVegitable"}},
        {ServeItemCatalog::EventTableNo,
         {"fish",
          "fishOnion",
          "fishLemonSauce",
          "fishOnionLemonSauce",
          "juice",
          "soup",
          "soupPotatoes",
          "soupPotatoesGreenLeaf",
          "soupSauceGreenLeaf",
          "soupSauce",
          "cakeChocolate",
          "cakeChocoGift",
          "cakeChocoTree",
          "cakeChocoGingerBread",
          "cakeChocoSnowMan",
          "cakeChocoTreeSnowMan",
          "cakeChocoTreeGingerBread",
          "cakeChocoGiftSnowMan",
          "cakeChocoGiftGingerBread",
          "cakeBlueCream",
          "cakeBlueCreamGift",
          "cakeBlueCreamTree",
          "cakeBlueCreamGingerBread",
          "cakeBlueCreamSnowMan",
          "cakeBlueCreamTreeSnowMan",
          "cakeBlueCreamTreeGingerBread",
          "cakeBlueCreamGiftSnowMan",
          "cakeBlueCreamGiftGingerBread"}},
    };
    return dishes;
}

}  // namespace

const ServeItemCatalog& ServeItemCatalog::Instance() {
    static const ServeItemCatalog catalog;
    return catalog;
}

ServeItemCatalog::ServeItemCatalog() : dishNames(BuiltInDishes()) {
    for (const auto& [tableNo, names] : dishNames) {
        for (const std::string& name : names) {
            // A name repeated within one table would keep its first object, since emplace does not
            // replace an entry. Plain new is needed because the ServeItem constructor is private:
            // the catalog is a friend, std::make_unique is not.
            items.emplace(std::make_pair(tableNo, name),
                          std::unique_ptr<ServeItem>(new ServeItem(tableNo, name)));
        }
    }
}

const ServeItem* ServeItemCatalog::Find(int tableNo, std::string_view dishName) const {
    // The match is exact and case-sensitive. (1, "drink") and (2, "drink") find different objects,
    // while (1, "donut") gives nullptr.
    auto found = items.find(std::make_pair(tableNo, std::string(dishName)));
    return found == items.end() ? nullptr : found->second.get();
}

const std::vector<std::string>& ServeItemCatalog::DishNames(int tableNo) const {
    // A static empty list, so the reference returned for an unknown table stays valid after the
    // call.
    static const std::vector<std::string> none;
    auto found = dishNames.find(tableNo);
    return found == dishNames.end() ? none : found->second;
}

bool ServeItemCatalog::HasTable(int tableNo) const {
    return dishNames.contains(tableNo);
}

std::vector<int> ServeItemCatalog::TableNumbers() const {
    std::vector<int> numbers;
    // A std::map is walked in key order, so the numbers come out ascending: 1, 2, 3, 4, 5.
    for (const auto& entry : dishNames) numbers.push_back(entry.first);
    return numbers;
}
