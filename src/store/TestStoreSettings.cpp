/*
 * Reads the test store's switches from a JSON file and joins two sets of them. Load starts from
 * the defaults and changes only what the file states as true or false, so one bad entry does not
 * spoil the others.
 */
#include "store/TestStoreSettings.h"

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

TestStoreSettings TestStoreSettings::Load(const std::string& path) {
    TestStoreSettings settings;
    const std::string file = path.empty() ? engine::DataFolder::File(kFileName) : path;
    std::string bytes, problem;
    const auto read = engine::AtomicFile::ReadSaveFile(file, bytes, problem, 64u << 10);
    // A missing file gives the defaults without a log line, unlike one that cannot be read.
    if (read == engine::AtomicFile::ReadResult::Missing) return settings;
    // Parsing is told not to throw: bad text gives a discarded value and a failed read a null one.
    // Neither is an object, so the one check below catches both.
    const nlohmann::json json =
        read == engine::AtomicFile::ReadResult::Ok ? nlohmann::json::parse(bytes, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        engine::Log::Write("TestStoreSettings: " + file + " was not read (" +
                           (problem.empty() ? std::string("not a JSON object") : problem) + "); every switch is off");
        return settings;
    }
    auto flag = [&](const char* name, bool& into) {
        if (!json.contains(name)) return;
        // Checked first, because get<bool> throws on another type.
        if (json[name].is_boolean()) {
            into = json[name].get<bool>();
        } else {
            engine::Log::Write(std::string("TestStoreSettings: \"") + name + "\" is not true or false; it stays off");
        }
    };
    flag("offline", settings.offline);
    flag("notInitialised", settings.notInitialised);
    flag("declined", settings.declined);
    flag("pending", settings.pending);
    return settings;
}

// Switches can only be turned on here: offline in one set and declined in the other leave both on.
void TestStoreSettings::Add(const TestStoreSettings& other) {
    offline = offline || other.offline;
    notInitialised = notInitialised || other.notInitialised;
    declined = declined || other.declined;
    pending = pending || other.pending;
}
