/*
 * Looks up phrases by key in tables read from JSON files under the asset folder. A language's
 * table is read at its first use and kept until Reset, so later changes to the files go unseen
 * until then. Translate tries the current language, then the default one, then the caller's
 * fallback. One mutex guards the tables, the current language and the revision, and it stays held
 * while files are read.
 */
#include "engine/platform/Localisation.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

using PhraseTable = std::map<std::string, std::string>;

struct LocalisationState {
    // Recursive, so a thread that already holds it can call another method that locks it.
    std::recursive_mutex mutex;
    std::string current = Localisation::kDefaultLanguage;
    uint64_t revision = 0;
    std::map<std::string, PhraseTable> tables;  // languages read so far
};

LocalisationState& State() {
    static LocalisationState state;
    return state;
}

// A language name becomes a file name; keep it inside the text folder.
bool IsSafeName(const std::string& name) {
    // Refusing a leading dot rules out "..", and refusing both slashes below keeps the name a
    // single path element.
    if (name.empty() || name.front() == '.') return false;
    return name.find_first_of("/\\") == std::string::npos;
}

std::string FileOf(const std::string& language) {
    return DataFolder::AssetPath("text/" + language + ".json");
}

bool FileExists(const std::string& language) {
    std::error_code error;
    // The name is checked before a path is made from it. With the error code, a file that is
    // missing or cannot be examined gives false instead of an exception.
    return IsSafeName(language) && std::filesystem::is_regular_file(FileOf(language), error);
}

// Adds the phrases of one file to `table`; a phrase already there keeps its
// first text (one log line).
void ReadFileInto(const std::string& path, const std::string& language, PhraseTable& table) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return;  // no file: nothing to add
    std::stringstream buffer;
    buffer << file.rdbuf();
    // The last argument turns parse exceptions off; broken text comes back as a discarded value,
    // tested next. Such a file adds nothing, but the language's other files are still read.
    nlohmann::json json = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Write("Localisation: " + path + " is not a JSON object of phrases; its " + language +
                   " phrases are missing");
        return;
    }
    int skipped = 0;
    for (auto it = json.begin(); it != json.end(); ++it) {
        // One wrong value does not cost the file its other phrases: {"a": "x", "b": 3} adds "a"
        // and counts one skipped.
        if (!it.value().is_string()) {
            ++skipped;
            continue;
        }
        // emplace leaves an existing key alone and reports false, so the order in which files are
        // read decides which text wins.
        if (!table.emplace(it.key(), it.value().get<std::string>()).second)
            Log::Write("Localisation: " + path + ": \"" + it.key() + "\" is already defined; the first text is kept");
    }
    if (skipped > 0)
        Log::Write("Localisation: " + path + ": " + std::to_string(skipped) +
                   " phrase(s) are not texts and were skipped");
}

// A language's phrases: text/<Language>.json, then every file of the folder
// text/<Language>/ in name order (each screen of the game keeps its phrases
// in a file of its own there).
PhraseTable ReadTable(const std::string& language) {
    PhraseTable table;
    // HasPhrase and Keys pass their language on unchecked, so the name is tested here as well; a
    // refused one gets an empty table.
    if (!IsSafeName(language)) return table;
    ReadFileInto(FileOf(language), language, table);
    std::vector<std::filesystem::path> extra;
    std::error_code error;
    // A language without a folder sets the error, which skips the loop and leaves the phrases of
    // its main file.
    std::filesystem::directory_iterator it(DataFolder::AssetPath("text/" + language), error), end;
    for (; !error && it != end; it.increment(error)) {
        if (it->path().extension() == ".json" && it->is_regular_file(error)) extra.push_back(it->path());
    }
    // Directory order is unspecified. Sorting makes the winner of a duplicate key the same on
    // every machine: a key in both A.json and B.json keeps the text of A.json.
    std::sort(extra.begin(), extra.end());
    for (const auto& path : extra) ReadFileInto(path.string(), language, table);
    return table;
}

// Caller holds the lock.
const PhraseTable& TableOf(LocalisationState& s, const std::string& language) {
    auto it = s.tables.find(language);
    // An empty table is stored too, so a language without files is not searched for at every
    // lookup. Inserting into a std::map moves no other element, so Translate can hold one table's
    // reference while this reads a second; Reset's clear ends such references, hence the lock.
    if (it == s.tables.end()) it = s.tables.emplace(language, ReadTable(language)).first;
    return it->second;
}

}  // namespace

bool Localisation::SetLanguage(const std::string& name) {
    // Tests for text/<name>.json itself; a folder of phrases alone does not make a language
    // selectable.
    if (!FileExists(name)) {
        Log::Write("Localisation: unknown language \"" + name + "\"; keeping " +
                   CurrentLanguage());
        return false;
    }
    LocalisationState& s = State();
    std::lock_guard lock(s.mutex);
    // Choosing the current language again leaves the revision as it was, so a changed number means
    // a changed language.
    if (s.current != name) {
        s.current = name;
        ++s.revision;
    }
    TableOf(s, name);  // read it now, so a damaged file is reported on selection
    return true;
}

std::string Localisation::CurrentLanguage() {
    LocalisationState& s = State();
    std::lock_guard lock(s.mutex);
    return s.current;
}

uint64_t Localisation::Revision() {
    LocalisationState& s = State();
    std::lock_guard lock(s.mutex);
    return s.revision;
}

std::string Localisation::Translate(const std::string& key, const std::string& fallback) {
    LocalisationState& s = State();
    std::lock_guard lock(s.mutex);
    const PhraseTable& current = TableOf(s, s.current);
    // A phrase with an empty text counts as found and is returned as it is.
    if (auto it = current.find(key); it != current.end()) return it->second;
    if (s.current != kDefaultLanguage) {
        const PhraseTable& english = TableOf(s, kDefaultLanguage);
        if (auto it = english.find(key); it != english.end()) return it->second;
    }
    return fallback;
}

// Lists the folder afresh at each call and touches no shared state, so it takes no lock.
std::vector<std::string> Localisation::AvailableLanguages() {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(DataFolder::AssetPath("text"), error), end;
    for (; !error && it != end; it.increment(error)) {
        const auto& path = it->path();
        if (path.extension() == ".json" && it->is_regular_file(error))
            names.push_back(path.stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool Localisation::HasPhrase(const std::string& language, const std::string& key) {
    LocalisationState& s = State();
    std::lock_guard lock(s.mutex);
    // Asks this one language, without Translate's step to the default, so it can tell which
    // phrases a translation lacks. The first question about a language reads its files.
    return TableOf(s, language).count(key) > 0;
}

std::vector<std::string> Localisation::Keys(const std::string& language) {
    LocalisationState& s = State();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> keys;
    // The keys come out sorted, as the table is a std::map.
    for (const auto& [key, text] : TableOf(s, language)) keys.push_back(key);
    return keys;
}

void Localisation::Reset() {
    LocalisationState& s = State();
    std::lock_guard lock(s.mutex);
    s.tables.clear();
    // Compared before the language is overwritten below. The revision counts on rather than going
    // back to 0, so a number seen earlier is not reused for another language.
    if (s.current != kDefaultLanguage) ++s.revision;
    s.current = kDefaultLanguage;
}

}  // namespace engine
