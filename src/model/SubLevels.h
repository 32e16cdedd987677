#pragma once

#include <string>
#include <vector>

#include "model/CustomersData.h"

// One playable level: its limit, main target, side target and customers.
struct SubLevels {
    // Seconds; > 0 is a timed level (whole seconds count down), <= 0 a
    // customer-count level.
    float levelTime = 0.0f;
    // 0 none, 1 no burned item, 2 no angry customer, 3 no trashed item;
    // any other code arms nothing.
    int sideTarget = 0;
    // Main target: exactly one of these is positive.
    int dishes = 0;
    int thumbsUp = 0;
    int coins = 0;
    int levelNo = 0;
    int subLevelNo = 0;
    int tableNo = 0;
    // Winning grants one table key.
    bool haveKey = false;
    // Orders in arrival order; a timed level replays the list when used up.
    std::vector<CustomersData> customerDataList;

    // Unique name of this sub-level, e.g. "Rest1_Level3_2"; per-level
    // completion keys are built from it.
    std::string assetName;

    bool IsTimed() const { return levelTime > 0.0f; }
};
