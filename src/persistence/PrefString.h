#pragma once
#include <optional>
#include <string>

// One string record of the progress store. A save file or a cloud copy may
// hold null as the value, which is kept as an empty optional and written
// back as null.
struct PrefString {
    std::string prefKey;
    std::optional<std::string> prefValue;
};
