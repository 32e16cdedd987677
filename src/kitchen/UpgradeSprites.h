#pragma once
#include <string>
#include <vector>

namespace engine {
class Component;
}

// Sprite lists indexed by upgrade level are scene data; a list too short for
// the level reached is a data error. Pick logs one line naming the object and
// the list and returns false, so the caller skips that step and play goes on.
class UpgradeSprites {
public:
    static bool Pick(const std::vector<std::string>& list, int index, std::string& out,
                     const engine::Component& who, const char* listName);
    // The entry at index, or an empty text (with the log line) when there is none.
    static std::string At(const std::vector<std::string>& list, int index, const engine::Component& who,
                          const char* listName);
};
