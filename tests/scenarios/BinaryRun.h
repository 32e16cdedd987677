#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/BuildPaths.h"

namespace binaryrun {

// The result of running a command through the shell: its exit code and
// everything it printed (stdout and stderr together).
struct Run {
    int exitCode = -1;
    std::string output;
};

inline Run Shell(const std::string& command) {
    Run run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit code, so it gives -1, as a failed popen does.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

inline std::string Quote(const std::string& text) {
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
    // quote and reopens it: it's becomes 'it'\''s'.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A folder of its own under the temp folder, removed afterwards.
class TempFolder {
public:
    explicit TempFolder(const std::string& tag)
        : path_(std::filesystem::temp_directory_path() / ("shortorder-" + tag + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name) << text;
        return File(name);
    }

private:
    std::filesystem::path path_;
};

inline nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a missing or malformed file gives a discarded value, for which
    // is_object() is false.
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// The result points into dump, so dump must outlive it.
inline const nlohmann::json* ObjectAt(const nlohmann::json& dump, const std::string& path) {
    if (!dump.is_object() || !dump.contains("objects")) return nullptr;
    for (const auto& entry : dump["objects"])
        if (entry.value("path", "") == path) return &entry;
    return nullptr;
}

// The scenario files kept with the tests.
inline std::string ScenarioFile(const std::string& name) {
    return engine::BuildPaths::AssetFolder() + "/../tests/scenarios/" + name;
}

// Plays the kept scenario `name` with the built game, headless, from inside
// `folder` (so the files it writes land there) on the data folder
// `folder`/data; `options` go before the script (`--level 1-1`).
inline Run PlayScenarioIn(const TempFolder& folder, const std::string& name, const std::string& options = "") {
    return Shell("cd " + Quote(folder.File("")) + " && " + Quote(SHORTORDER_BINARY) + " --headless --data-dir " +
                 Quote(folder.File("data")) + (options.empty() ? "" : " " + options) + " --script " +
                 Quote(ScenarioFile(name)));
}

}  // namespace binaryrun
