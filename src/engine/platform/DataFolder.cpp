/*
 * Works out where private files and assets live, afresh on each call, so a change through Set() or
 * the environment shows at the next one. ChooseDataFolder() picks the path, Path() creates it and
 * File() appends a name, so asking for a file name also creates the folder. The override and the
 * set of reported folders share one mutex.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/platform/BuildPaths.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct FolderState {
    std::mutex mutex;
    std::string overridePath;
    // Folders already reported as impossible to create, so a bad folder is
    // named once rather than on every save.
    std::set<std::string> reported;
};

FolderState& State() {
    static FolderState state;
    return state;
}

std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// An empty side yields the other one alone, and a folder that already ends in a slash gets no
// second one.
std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (name.empty()) return folder;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string ChooseDataFolder() {
    {
        FolderState& s = State();
        std::lock_guard lock(s.mutex);
        if (!s.overridePath.empty()) return s.overridePath;
    }
    if (std::string env = EnvOrEmpty("SHORTORDER_DATA_DIR"); !env.empty()) return env;
    if (std::string xdg = EnvOrEmpty("XDG_DATA_HOME"); !xdg.empty()) return Join(xdg, "shortorder");
    if (std::string home = EnvOrEmpty("HOME"); !home.empty())
        return Join(home, ".local/share/shortorder");
    // With no HOME either, the folder is relative to the working directory.
    return "shortorder-data";
}

}  // namespace

std::string DataFolder::Path() {
    std::string path = ChooseDataFolder();
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The second test runs only when creation gave no error, and it writes to the same error code,
    // so the message below can come from either step.
    if (error || !std::filesystem::is_directory(path, error)) {
        FolderState& s = State();
        std::lock_guard lock(s.mutex);
        if (s.reported.insert(path).second)
            Log::Write("Data folder " + path + " cannot be created: " +
                       (error ? error.message() : std::string("not a folder")));
    }
    return path;
}

std::string DataFolder::File(const std::string& name) { return Join(Path(), name); }

void DataFolder::Set(const std::string& path) {
    FolderState& s = State();
    std::lock_guard lock(s.mutex);
    s.overridePath = path;
}

std::string DataFolder::AssetFolder() {
    if (std::string env = EnvOrEmpty("SHORTORDER_ASSET_DIR"); !env.empty()) return env;
    return BuildPaths::AssetFolder();
}

std::string DataFolder::AssetPath(const std::string& relative) {
    return Join(AssetFolder(), relative);
}

}  // namespace engine
