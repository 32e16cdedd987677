// The phrase tables under assets/text: every language the game offers says
// every phrase the game shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Localisation.h"
#include "boosters/GameBoosterController.h"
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
    // Checks presence only, so offering a further language does not fail this test.
    for (const std::string wanted : {"English", "French", "Spanish"})
        EXPECT_NE(std::find(languages.begin(), languages.end(), wanted), languages.end()) << wanted;
}

TEST_F(PhraseTables, EveryLanguageHasExactlyThePhrasesOfEnglish) {
    const auto english = ReadTable("English");
    // If English and a translation were both empty, the two loops below would pass without
    // comparing anything.
    ASSERT_FALSE(english.empty());
    for (const std::string& language : engine::Localisation::AvailableLanguages()) {
        if (language == "English") continue;
        SCOPED_TRACE(language);
        const auto table = ReadTable(language);
        // The keys are compared in both directions, first for phrases a language lacks, then for
        // phrases it has beyond English. Each mismatch is reported without stopping, so one run
        // lists them all.
        for (const auto& [key, text] : english)
            EXPECT_TRUE(table.count(key)) << "\"" << key << "\" has no " << language << " translation";
        for (const auto& [key, text] : table)
            EXPECT_TRUE(english.count(key)) << "\"" << key << "\" is in " << language << " but not in English";
    }
}

TEST_F(PhraseTables, NoPhraseIsBlank) {
    for (const std::string& language : engine::Localisation::AvailableLanguages()) {
        for (const auto& [key, text] : ReadTable(language)) {
            // True for an empty text as well as for one made of spaces, since neither has a
            // character other than a space. A tab or line break counts as text.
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
            // The English text decides, not the key. The empty check must come before back(),
            // which needs at least one character, and a missing translation is skipped because the
            // test of matching phrases reports it.
            if (text.empty() || text.back() != ' ' || !table.count(key)) continue;
            const std::string& translated = table.at(key);
            // For example, a translation "NIVEAU" for "LEVEL " fails, as level 12 would read
            // "NIVEAU12". English passes through the same loop and matches itself.
            EXPECT_TRUE(!translated.empty() && translated.back() == ' ') << language << ": \"" << key << "\"";
        }
    }
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// True when `words` stands in `text` as whole words: no letter joins it
// before, nor after unless it ends in a mark ("t'" joins the next word). Any
// byte of a UTF-8 sequence counts as a letter ("pâte" holds no word "te"),
// except those of the non-breaking space.
bool HasWords(const std::string& text, const std::string& words) {
    auto letterAt = [&](size_t i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) return std::isalpha(c) != 0;
        const bool nonBreaking = (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0) ||
                                 (c == 0xA0 && i > 0 && static_cast<unsigned char>(text[i - 1]) == 0xC2);
        return !nonBreaking;
    };
    const bool endsInLetter = std::isalpha(static_cast<unsigned char>(words.back())) != 0;
    for (size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) {
        const size_t end = at + words.size();
        if ((at == 0 || !letterAt(at - 1)) && (!endsInLetter || end == text.size() || !letterAt(end))) return true;
    }
    return false;
}

// The English spellings by which a phrase key names each booster, in
// booster-index order; the first is the catalogue's own title.
const std::vector<std::vector<std::string>>& BoosterSpellings() {
    static const std::vector<std::vector<std::string>> spellings = {
        {"auto serve"}, {"instant cook"}, {"double coins"}, {"combo freezer", "combo extender"}, {"no burn"}};
    return spellings;
}

TEST_F(PhraseTables, EveryPhraseNamingABoosterUsesItsCatalogueName) {
    ASSERT_EQ(BoosterSpellings().size(), static_cast<size_t>(GameBoosterController::kBoosterCount));
    for (int i = 0; i < GameBoosterController::kBoosterCount; ++i)
        EXPECT_EQ(Lower(GameBoosterController::DefaultTitle(i)), BoosterSpellings()[i].front())
            << "the catalogue's title of booster " << i << " is not among its spellings";
    for (const std::string language : {"English", "French", "Spanish"}) {
        SCOPED_TRACE(language);
        const auto table = ReadTable(language);
        for (int i = 0; i < GameBoosterController::kBoosterCount; ++i) {
            const auto name = table.find(GameBoosterController::DefaultTitle(i));
            ASSERT_NE(name, table.end()) << GameBoosterController::DefaultTitle(i);
            for (const auto& [key, text] : table) {
                const std::string lowerKey = Lower(key);
                bool names = false;
                for (const std::string& spelling : BoosterSpellings()[i]) names = names || HasWords(lowerKey, spelling);
                if (!names) continue;
                EXPECT_NE(text.find(name->second), std::string::npos)
                    << "\"" << key << "\" reads \"" << text << "\" but the booster is called \"" << name->second
                    << "\"";
            }
        }
    }
}

// French and Spanish each speak to the player in one form: French says
// "vous" as most of its screens do, Spanish says "tú".
TEST_F(PhraseTables, FrenchAndSpanishAddressThePlayerInOneForm) {
    struct Form {
        const char* language;
        std::vector<std::string> otherForm;
    };
    for (const Form& form : {Form{"French", {"tu", "te", "toi", "ta", "ton", "tes", "t'"}},
                             Form{"Spanish", {"usted", "ustedes"}}}) {
        for (const auto& [key, text] : ReadTable(form.language)) {
            const std::string lower = Lower(text);
            for (const std::string& word : form.otherForm)
                EXPECT_FALSE(HasWords(lower, word))
                    << form.language << ": \"" << key << "\" reads \"" << text << "\" (\"" << word << "\")";
        }
    }
}

// In French a colon, semicolon, exclamation or question mark stands after a
// non-breaking space, so a wrapped line never starts with one.
TEST_F(PhraseTables, FrenchMarksStandAfterANonBreakingSpace) {
    const std::string nonBreaking = "\u00a0";
    for (const auto& [key, text] : ReadTable("French")) {
        for (size_t at = text.find_first_of(":;!?"); at != std::string::npos; at = text.find_first_of(":;!?", at + 1)) {
            const bool after = at >= nonBreaking.size() && text.compare(at - nonBreaking.size(), nonBreaking.size(),
                                                                         nonBreaking) == 0;
            EXPECT_TRUE(after) << "\"" << key << "\" reads \"" << text << "\" at " << at;
        }
    }
}

}  // namespace
