#pragma once

#include <vector>

#include "model/SubLevels.h"

// A group of sub-levels, opened with table keys.
struct Level {
    std::vector<SubLevels> subLevels;
    // Table keys the player must own before this level can be started.
    int reqKey = 0;
};
