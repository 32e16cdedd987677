#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

// Knows where sprite files are and how big each is drawn at native size.
// A sprite name such as "breakfast/crepe_cooked_1" is the file
// assets/sprites/breakfast/crepe_cooked_1.svg; its native size is the SVG viewBox.
class SpriteCatalog {
public:
    static std::string FilePath(const std::string& spriteName);
    // False (and `size` untouched) when the file is missing or has no size.
    static bool NativeSize(const std::string& spriteName, Vec2& size);
    static bool Exists(const std::string& spriteName);
    static void ClearCache();
    // Parses width/height from an SVG text: the viewBox, else width/height attributes.
    static bool ParseSvgSize(const std::string& svgText, Vec2& size);
};

}  // namespace engine
