#pragma once

#include <vector>

#include "level/Level.h"

// One restaurant table's levels in play order.
struct RestLevels {
    std::vector<Level> levels;
};
