#pragma once

#include <memory>
#include <vector>

#include "economy/ItemModification.h"

// The upgradable items of one table in the order the screen lists them.
struct TableItemUpgrade {
    std::vector<std::unique_ptr<ItemModification>> itemUpgrade;
};
