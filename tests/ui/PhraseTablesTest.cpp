// The phrase tables under assets/text: every language the game offers says
// every phrase the game shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/PlatformServices.h"
#include "world/GameTestWorld.h"

namespace {

// Reads one phrase file straight from disk into `table`, so a damaged file
// fails here rather than quietly leaving a language without its phrases, and
// a phrase defined in two files of one language fails too.
void ReadFile(const std::filesystem::path& path, std::map<std::string, std::string>& table) {
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    EXPECT_TRUE(json.is_object()) << path << " is not a JSON object";
    if (!json.is_object()) return;
    for (const auto& [key, value] : json.items()) {
        EXPECT_TRUE(value.is_string()) << path << ": " << key;
        if (!value.is_string()) continue;
        EXPECT_TRUE(table.emplace(key, value.get<std::string>()).second)
            << path << ": \"" << key << "\" is already defined in another phrase file of this language";
    }
}

// A language's whole table: text/<Language>.json and the screen files of
// text/<Language>/.
std::map<std::string, std::string> ReadTable(const std::string& language) {
    std::map<std::string, std::string> table;
    ReadFile(engine::DataFolder::AssetPath("text/" + language + ".json"), table);
    std::vector<std::filesystem::path> screens;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder::AssetPath("text/" + language), error))
        if (entry.path().extension() == ".json") screens.push_back(entry.path());
    std::sort(screens.begin(), screens.end());
    for (const auto& path : screens) ReadFile(path, table);
    return table;
}

class PhraseTables : public testsupport::GameTestWorld {
protected:
    void SetUp() override { engine::ResetPlatformServices(); }
    void TearDown() override { engine::ResetPlatformServices(); }
};

TEST_F(PhraseTables, TheGameOffersEnglishFrenchAndSpanish) {
    const std::vector<std::string> languages = engine::Localisation::AvailableLanguages();
    for (const std::string wanted : {"English", "French", "Spanish"})
        EXPECT_NE(std::find(languages.begin(), languages.end(), wanted), languages.end()) << wanted;
}

TEST_F(PhraseTables, EveryLanguageHasExactlyThePhrasesOfEnglish) {
    const auto english = ReadTable("English");
    ASSERT_FALSE(english.empty());
    for (const std::string& language : engine::Localisation::AvailableLanguages()) {
        if (language == "English") continue;
        SCOPED_TRACE(language);
        const auto table = ReadTable(language);
        for (const auto& [key, text] : english)
            EXPECT_TRUE(table.count(key)) << "\"" << key << "\" has no " << language << " translation";
        for (const auto& [key, text] : table)
            EXPECT_TRUE(english.count(key)) << "\"" << key << "\" is in " << language << " but not in English";
    }
}

TEST_F(PhraseTables, NoPhraseIsBlank) {
    for (const std::string& language : engine::Localisation::AvailableLanguages()) {
        for (const auto& [key, text] : ReadTable(language)) {
            const bool blank = text.find_first_not_of(' ') == std::string::npos;
            EXPECT_FALSE(blank) << language << ": \"" << key << "\"";
        }
    }
}

TEST_F(PhraseTables, TrailingSpacesThatJoinANumberAreKeptInEveryLanguage) {
    // "LEVEL " is followed by the level number on screen; a translation that
    // drops the space glues the two together.
    const auto english = ReadTable("English");
    for (const std::string& language : engine::Localisation::AvailableLanguages()) {
        const auto table = ReadTable(language);
        for (const auto& [key, text] : english) {
            if (text.empty() || text.back() != ' ' || !table.count(key)) continue;
            const std::string& translated = table.at(key);
            EXPECT_TRUE(!translated.empty() && translated.back() == ' ') << language << ": \"" << key << "\"";
        }
    }
}

}  // namespace
