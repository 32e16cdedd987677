#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/TableItemUpgrade.h"

namespace engine {
class SceneObject;
}

// Kitchen items made without a scene (tests, the level checker): the set
// owns them and lists them as the upgrade screen does, one entry per table
// (index = table number - 1).
struct KitchenUpgradeSet {
    std::vector<std::unique_ptr<ItemModification>> owned;
    // The ingredient and drink items of each table.
    std::vector<TableItemUpgrade> restUtenislUpgradeList;
    // The station items (stoves, machines, plate racks) of each table.
    std::vector<TableItemUpgrade> restPlatesonoUpgradeList;

    // The item of that class, or null.
    ItemModification* Find(const std::string& itemObjectName) const;
};

// Every upgradable kitchen item of the four restaurant tables with what the
// designer set for it: its unlock level, its three costs (the third is what
// the final level shows; nothing is bought there), its adjusters and its
// label. The screen keeps two lists per table: the ingredients and drinks,
// and the stations.
class KitchenUpgradeCatalog {
public:
    KitchenUpgradeCatalog() = delete;

    static constexpr int kTableCount = 4;

    // All 54 items of the four tables, refreshed from the store.
    static KitchenUpgradeSet MakeSet();

    // The class names of one table's items in list order (1 to 4; another
    // number gives none).
    static std::vector<std::string> IngredientNames(int tableNo);
    static std::vector<std::string> StationNames(int tableNo);

    // A new item by its class name, with its settings applied; null when
    // there is no such item.
    static std::unique_ptr<ItemModification> Make(const std::string& itemObjectName);
    // The same item as a component of a scene object (an item button).
    static ItemModification* AddTo(engine::SceneObject& object, const std::string& itemObjectName);
};
