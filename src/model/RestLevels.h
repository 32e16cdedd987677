#pragma once

#include <vector>

#include "model/Level.h"

// One restaurant table's levels in play order.
struct RestLevels {
    std::vector<Level> levels;
};
