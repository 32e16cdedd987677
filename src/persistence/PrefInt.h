#pragma once
#include <cstdint>
#include <string>

// One int record of the progress store.
struct PrefInt {
    std::string prefKey;
    int32_t prefValue = 0;
};
