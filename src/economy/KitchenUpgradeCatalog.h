#pragma once

#include <string>
#include <vector>

#include "economy/TableItemUpgrade.h"

// Every upgradable kitchen item of the four restaurant tables with what the
// designer set for it: its unlock level, its three costs (the third is what
// the final level shows; nothing is bought there), its adjusters and its
// label. The upgrade screen keeps two lists per table, made here fresh: the
// ingredients and drinks, and the stations (stoves, machines, plate racks).
class KitchenUpgradeCatalog {
public:
    KitchenUpgradeCatalog() = delete;

    static constexpr int kTableCount = 4;

    // Index = table number - 1.
    static std::vector<TableItemUpgrade> IngredientLists();
    static std::vector<TableItemUpgrade> StationLists();
    // One table's lists (1 to 4); another number gives empty lists.
    static TableItemUpgrade Ingredients(int tableNo);
    static TableItemUpgrade Stations(int tableNo);
    // Both lists of every table, ingredients first.
    static std::vector<std::unique_ptr<ItemModification>> AllItems();

    // A new item by its class name, with its settings applied; null when
    // there is no such item.
    static std::unique_ptr<ItemModification> Make(const std::string& itemObjectName);
};
