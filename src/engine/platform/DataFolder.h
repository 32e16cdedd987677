#pragma once
#include <string>

namespace engine {

// Where the app keeps its private files and finds its assets.
//
// Data folder, first match wins: the folder given to Set() (the command
// line's --data-dir), the environment variable SHORTORDER_DATA_DIR,
// $XDG_DATA_HOME/shortorder, ~/.local/share/shortorder.
// Asset folder: the environment variable SHORTORDER_ASSET_DIR, else the
// folder the build was configured with.
class DataFolder {
public:
    // The data folder, created (with its parents) when missing. When it cannot
    // be created one line is logged and the path is returned anyway, so the
    // caller's own file error names it.
    static std::string Path();
    // `name` inside the data folder.
    static std::string File(const std::string& name);

    // An empty path goes back to the environment and default.
    static void Set(const std::string& path);
    static void Reset() { Set(""); }

    static std::string AssetFolder();
    // `relative` under the asset folder ("text/English.json").
    static std::string AssetPath(const std::string& relative);
};

}  // namespace engine
