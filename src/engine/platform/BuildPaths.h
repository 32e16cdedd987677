#pragma once
#include <string>

namespace engine {

// The folders and files the build was configured with: the asset folder of
// the source tree and the two fonts found at configure time. Only
// BuildPaths.cpp is compiled with them, so moving the tree or changing a font
// rebuilds one file.
struct BuildPaths {
    // The source tree's assets/ folder ("assets" when built without one).
    static std::string AssetFolder();
    // The regular and bold text fonts (empty when none was found).
    static std::string RegularFont();
    static std::string BoldFont();
};

}  // namespace engine
