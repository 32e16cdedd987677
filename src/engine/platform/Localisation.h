#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The interface language and its phrases. Each language is a JSON object of
// phrase key -> text in assets/text/<Language>.json and in the files of the
// folder assets/text/<Language>/ (one per screen), read the first time the
// language is needed; a key defined twice keeps its first text. Lookups fall back from the current language to English
// and then to the caller's fallback text, so a missing phrase never shows as
// blank. A damaged file logs one line and leaves that language without
// phrases.
class Localisation {
public:
    static constexpr const char* kDefaultLanguage = "English";

    // False (one log line, language unchanged) when no phrase file has that
    // name.
    static bool SetLanguage(const std::string& name);
    static std::string CurrentLanguage();
    // Grows by one whenever the language changes, so texts can tell when to
    // look their phrases up again.
    static uint64_t Revision();

    static std::string Translate(const std::string& key, const std::string& fallback);
    static std::string Translate(const std::string& key) { return Translate(key, key); }

    // Languages that have a phrase file, sorted by name.
    static std::vector<std::string> AvailableLanguages();
    static bool HasPhrase(const std::string& language, const std::string& key);
    // Phrase keys of a language, sorted.
    static std::vector<std::string> Keys(const std::string& language);

    // Forgets every table read so far (after the asset folder changed) and
    // goes back to English.
    static void Reset();
};

}  // namespace engine
