#pragma once

#include <vector>

#include "economy/ItemModification.h"
#include "engine/core/Handle.h"

// The upgradable items of one table in the order the screen lists them.
// The items belong to their buttons (or to a KitchenUpgradeSet); an entry
// whose item is gone reads as empty.
struct TableItemUpgrade {
    std::vector<engine::Ref<ItemModification>> itemUpgrade;
};
