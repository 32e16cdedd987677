#pragma once
#include <string>

// One float record of the progress store.
struct PrefFloat {
    std::string prefKey;
    float prefValue = 0.0f;
};
