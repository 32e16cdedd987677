/*
 * Silences the log once per process and keeps one scratch folder per tag, created on that tag's
 * first call and emptied again for later inputs.
 */
#include "FuzzCheck.h"

#include <unistd.h>

#include <cstdlib>
#include <map>

#include "engine/platform/Log.h"

namespace fuzz {
void QuietLog() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Log::SetEcho(false);
}

const std::filesystem::path& EmptyScratchFolder(const std::string& tag) {
    namespace fs = std::filesystem;
    static std::map<std::string, fs::path> folders;
    // Runs once, after folders is built, so the exit handler is called before the map is
    // destroyed.
    static const bool cleanUp = [] {
        // The folders go when the fuzzer stops at the end of its time.
        std::atexit([] {
            std::error_code ignored;
            for (const auto& [name, path] : folders) fs::remove_all(path, ignored);
        });
        return true;
    }();
    (void)cleanUp;
    auto [it, added] = folders.try_emplace(tag);
    if (added) {
        // The process id keeps fuzzers running side by side out of each other's folders.
        it->second = fs::temp_directory_path() / ("shortorder-fuzz-" + tag + "-" + std::to_string(getpid()));
        fs::create_directories(it->second);
    }
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(it->second, ignored)) fs::remove_all(entry.path(), ignored);
    return it->second;
}
}  // namespace fuzz
