#pragma once

#include <vector>

#include "model/Level.h"

// One restaurant table's levels in play order.
struct RestLevels {
    std::vector<Level> levels;
    // Level numbers whose first play is guided, in the order of the table's
    // guidance (RestaurantGuidanceTable: a dish's level index points here).
    std::vector<int> aListOfTutGameLevel;
};
