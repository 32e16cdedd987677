/*
 * Keeps three typed maps in memory and mirrors them to one JSON file. The first access through
 * Loaded() reads the file; setters change the maps and raise the dirty flag, and a write starts
 * only when Save() or SaveIfDirty() hands the complete text to the background writer. A damaged
 * file is moved aside and the maps start empty; if it cannot be moved, saving is refused so that
 * it is not overwritten. The store has no lock, so the write job carries its own copies of the
 * text and folder.
 */
#include "engine/platform/DevicePreferences.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* kFileName = "device_preferences.json";

struct Store {
    bool loaded = false;
    // Changes not yet handed to the writer; it says nothing about whether an earlier write has
    // finished.
    bool dirty = false;
    // Set when a damaged file could not be moved aside: writing would destroy it.
    bool writeBlocked = false;
    bool blockLogged = false;
    std::string folder;  // empty: the app's data folder
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;
    std::unique_ptr<BackgroundWriter> writer = std::make_unique<BackgroundWriter>("Device preferences");
};

Store& State() {
    static Store store;
    return store;
}

std::string PathIn(const std::string& chosenFolder) {
    std::string folder = chosenFolder.empty() ? DataFolder::Path() : chosenFolder;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + kFileName;
}

std::string PathOf(const Store& store) { return PathIn(store.folder); }

// JSON has no NaN or infinity, so those floats are kept as text.
nlohmann::json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // A double holds every finite float exactly, so narrowing it again on load restores the same
    // value.
    return static_cast<double>(value);
}

// Accepts the three texts FloatToJson writes besides plain numbers, and leaves `out` untouched
// when it returns false.
bool FloatFromJson(const nlohmann::json& value, float& out) {
    if (value.is_number()) {
        out = static_cast<float>(value.get<double>());
        return true;
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN") out = std::numeric_limits<float>::quiet_NaN();
        else if (text == "Infinity") out = std::numeric_limits<float>::infinity();
        else if (text == "-Infinity") out = -std::numeric_limits<float>::infinity();
        else return false;
        return true;
    }
    return false;
}

// Fills the store from the file's text; an empty string when it is sound,
// otherwise what is wrong with it.
std::string Parse(const std::string& text, Store& store) {
    // With exceptions switched off, a syntax error comes back as a discarded value.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) return "not valid JSON";
    if (!root.is_object()) return "not a JSON object";
    for (const auto& [section, entries] : root.items()) {
        // One bad entry rejects the whole file. Entries read before it are already in the maps by
        // then, so the caller must clear them.
        if (section != "int" && section != "float" && section != "string")
            return "unknown section \"" + section + "\"";
        if (!entries.is_object()) return "section \"" + section + "\" is not an object";
        for (const auto& [key, value] : entries.items()) {
            if (section == "int") {
                if (!value.is_number_integer()) return "int \"" + key + "\" is not an integer";
                // Large unsigned values are caught before the conversion to int64_t:
                // 18446744073709551615 would turn into -1 there and pass the range test. The 0
                // used in their place is never stored.
                const bool tooBig = value.is_number_unsigned() &&
                                    value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max());
                auto number = tooBig ? int64_t{0} : value.get<int64_t>();
                if (tooBig || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
                    return "int \"" + key + "\" is out of range";
                store.ints[key] = static_cast<int>(number);
            } else if (section == "float") {
                float number = 0.0f;
                if (!FloatFromJson(value, number)) return "float \"" + key + "\" is not a number";
                store.floats[key] = number;
            } else {
                if (!value.is_string()) return "string \"" + key + "\" is not a string";
                store.strings[key] = value.get<std::string>();
            }
        }
    }
    return {};
}

Store& Loaded() {
    Store& store = State();
    if (store.loaded) return store;
    // Set before reading, so the file is read once whatever comes of it; a missing file simply
    // leaves the maps empty.
    store.loaded = true;
    const std::string path = PathOf(store);
    std::string text;
    std::string problem;
    const auto read = AtomicFile::ReadSaveFile(path, text, problem);
    if (read == AtomicFile::ReadResult::Missing) return store;
    // Parse runs only on a successful read. After any other result, `problem` is what ReadSaveFile
    // left in it, and a non-empty text leads to the same clean-up below.
    if (read == AtomicFile::ReadResult::Ok) problem = Parse(text, store);
    if (problem.empty()) return store;
    store.ints.clear();
    store.floats.clear();
    store.strings.clear();
    // An empty result counts as a failed move and blocks saving until the store is reset.
    if (AtomicFile::MoveAside(path, "device preferences " + problem + ", starting empty").empty())
        store.writeBlocked = true;
    return store;
}

void MarkDirty(Store& store) { store.dirty = true; }

}  // namespace

int DevicePreferences::GetInt(const std::string& key, int defaultValue) {
    const Store& store = Loaded();
    auto found = store.ints.find(key);
    return found == store.ints.end() ? defaultValue : found->second;
}

void DevicePreferences::SetInt(const std::string& key, int value) {
    Store& store = Loaded();
    // Each type has its own map, so the same key can hold an int, a float and a string side by
    // side.
    store.ints[key] = value;
    MarkDirty(store);
}

float DevicePreferences::GetFloat(const std::string& key, float defaultValue) {
    const Store& store = Loaded();
    auto found = store.floats.find(key);
    return found == store.floats.end() ? defaultValue : found->second;
}

void DevicePreferences::SetFloat(const std::string& key, float value) {
    Store& store = Loaded();
    store.floats[key] = value;
    MarkDirty(store);
}

std::string DevicePreferences::GetString(const std::string& key, const std::string& defaultValue) {
    const Store& store = Loaded();
    auto found = store.strings.find(key);
    return found == store.strings.end() ? defaultValue : found->second;
}

void DevicePreferences::SetString(const std::string& key, const std::string& value) {
    Store& store = Loaded();
    store.strings[key] = value;
    MarkDirty(store);
}

bool DevicePreferences::HasKey(const std::string& key) {
    const Store& store = Loaded();
    return store.ints.count(key) || store.floats.count(key) || store.strings.count(key);
}

void DevicePreferences::DeleteKey(const std::string& key) {
    Store& store = Loaded();
    // Added with + and not joined with ||, so that all three erases run; short-circuiting would
    // leave the key in the later maps. Deleting an unknown key does not raise the dirty flag.
    if (store.ints.erase(key) + store.floats.erase(key) + store.strings.erase(key) > 0) MarkDirty(store);
}

void DevicePreferences::DeleteAll() {
    Store& store = Loaded();
    store.ints.clear();
    store.floats.clear();
    store.strings.clear();
    MarkDirty(store);
}

std::string DevicePreferences::Text() {
    const Store& store = Loaded();
    // The three sections are written even when empty, though Parse also accepts a file that lacks
    // some of them.
    nlohmann::json root = {{"int", nlohmann::json::object()},
                           {"float", nlohmann::json::object()},
                           {"string", nlohmann::json::object()}};
    for (const auto& [key, value] : store.ints) root["int"][key] = value;
    for (const auto& [key, value] : store.floats) root["float"][key] = FloatToJson(value);
    for (const auto& [key, value] : store.strings) root["string"][key] = value;
    // Texts that are not valid UTF-8 are written with replacement characters
    // instead of making the whole file unreadable.
    return root.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
}

bool DevicePreferences::Save() {
    Store& store = Loaded();
    if (store.writeBlocked) {
        if (!store.blockLogged)
            Log::Write("Device preferences not saved: the damaged file " + PathOf(store) + " could not be moved aside");
        store.blockLogged = true;
        // The dirty flag stays set on this path, so SaveIfDirty() comes back here and returns
        // false each time.
        return false;
    }
    // The text is fixed now, so later changes to the maps do not reach this write. The path is
    // worked out when the job runs, and with an empty folder that asks DataFolder again.
    store.writer->Submit([text = Text(), folder = store.folder] {
        std::string error;
        AtomicFile::WriteAtomically(PathIn(folder), text, error);
        return error;
    });
    // Cleared when the job is handed over, not when the file is written. True therefore means
    // submitted; the outcome has to be asked of the writer.
    store.dirty = false;
    return true;
}

// Goes to State() and not Loaded(), so waiting does not itself read the file.
bool DevicePreferences::WaitForWrites() { return State().writer->Flush(); }

std::string DevicePreferences::WriteFailure() { return State().writer->Failure(); }

BackgroundWriter& DevicePreferences::Writer() { return *State().writer; }

bool DevicePreferences::SaveIfDirty() {
    Store& store = State();
    // Nothing can have changed before the first load, so an unused store is left unread and counts
    // as saved.
    if (!store.loaded || !store.dirty) return true;
    return Save();
}

bool DevicePreferences::IsDirty() { return State().dirty; }

std::string DevicePreferences::FilePath() { return PathOf(State()); }

void DevicePreferences::ResetForTests(const std::string& folder) {
    Store& store = State();
    // The old writer must be gone before the next line creates a new store with a writer of its
    // own.
    store.writer.reset();  // waits for the last write
    store = Store{};
    // The fresh store counts as not loaded, so the next access reads the file in this folder.
    store.folder = folder;
}

}  // namespace engine
