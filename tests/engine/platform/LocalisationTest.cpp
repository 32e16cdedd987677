/*
 * Checks how phrases are looked up by language and key, first against the shipped text files and
 * then against a small set written to a temporary folder. The language, the loaded phrases and the
 * revision counter are static state shared by every call, so the second fixture resets them once
 * its files are in place. From there the tests follow a phrase from its JSON file through
 * SetLanguage to Translate, including damaged files, refused names and extra files per language.
 */
#include "engine/platform/Localisation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "PlatformTestSupport.h"

using engine::Localisation;
using engine::Log;
using platform_test::ScopedEnv;
using platform_test::TempFolder;

class LocalisationTest : public platform_test::PlatformTest {};

TEST_F(LocalisationTest, ShippedLanguagesHaveTheMenuPhrases) {
    struct Case {
        const char* language;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"English", "LEVEL", "LEVEL "},   {"French", "LEVEL", "NIVEAU "},
        {"Spanish", "LEVEL", "NIVEL "},   {"English", "Play", "Play"},
        {"French", "Play", "Jouer"},      {"Spanish", "Play", "Jugar"},
        {"English", "Paused", "Paused"},  {"French", "Resume", "Reprendre"},
        {"Spanish", "Settings", "Ajustes"},
    };
    // The "?" fallback differs from every expected text, so a missing phrase fails here rather
    // than passing by way of the caller's text.
    for (const Case& c : cases) {
        ASSERT_TRUE(Localisation::SetLanguage(c.language));
        EXPECT_EQ(Localisation::Translate(c.key, "?"), c.text) << c.language << " " << c.key;
    }
    // Translate would hide a gap by answering in English; HasPhrase looks at the one language
    // only, so each must hold the key itself.
    for (const char* language : {"English", "French", "Spanish"})
        for (const char* key : {"LEVEL", "Play", "Settings", "Resume", "Paused"})
            EXPECT_TRUE(Localisation::HasPhrase(language, key)) << language << " " << key;
    auto languages = Localisation::AvailableLanguages();
    for (const char* language : {"English", "French", "Spanish"})
        EXPECT_NE(std::find(languages.begin(), languages.end(), language), languages.end());
}

class LocalisationFilesTest : public LocalisationTest {
protected:
    // The files must exist before Reset, which drops whatever an earlier test loaded; the asset
    // folder variable is already set by then, because members are constructed before SetUp runs.
    void SetUp() override {
        LocalisationTest::SetUp();
        temp.Write("text/English.json", R"({"Play": "Play", "Only English": "english text"})");
        temp.Write("text/Dutch.json", R"({"Play": "Spelen"})");
        temp.Write("text/Broken.json", R"({"Play": "Jou)");
        temp.Write("text/Mixed.json", R"({"Play": "Jogar", "Bad": 5, "Worse": ["x"]})");
        temp.Write("text/List.json", R"(["Play", "Jogar"])");
        temp.Write("text/readme.txt", "not a language");
        Localisation::Reset();
    }
    // Must stay declared above assets, whose initialiser reads its path; members are built in
    // declaration order.
    TempFolder temp;
    ScopedEnv assets{"SHORTORDER_ASSET_DIR", temp.Path().c_str()};
};

TEST_F(LocalisationFilesTest, LookupFallsBackToEnglishThenToTheCallersText) {
    EXPECT_EQ(Localisation::CurrentLanguage(), "English");
    ASSERT_TRUE(Localisation::SetLanguage("Dutch"));
    EXPECT_EQ(Localisation::CurrentLanguage(), "Dutch");
    EXPECT_EQ(Localisation::Translate("Play", "fallback"), "Spelen");
    // Dutch.json lacks this key, so the English file answers before the caller's text is
    // considered.
    EXPECT_EQ(Localisation::Translate("Only English", "fallback"), "english text");
    EXPECT_EQ(Localisation::Translate("Nowhere", "fallback"), "fallback");
    // Without a fallback argument the key itself comes back.
    EXPECT_EQ(Localisation::Translate("Nowhere"), "Nowhere");
}

TEST_F(LocalisationFilesTest, DamagedFilesLogOneLineAndLeaveTheLanguageEmpty) {
    struct Case {
        const char* language;
        std::vector<std::string> keys;
        const char* playText;
    };
    // Broken is cut off inside a string and List is an array, so neither gives any keys and Play
    // comes from English. Mixed keeps its one string value and drops the number and the array,
    // with a single log line for both.
    const Case cases[] = {
        {"Broken", {}, "Play"},
        {"List", {}, "Play"},
        {"Mixed", {"Play"}, "Jogar"},
    };
    for (const Case& c : cases) {
        // Created before SetLanguage, because the file is read and its complaint logged during
        // that call; a new capture per case starts the count at zero.
        Log::Capture capture;
        EXPECT_TRUE(Localisation::SetLanguage(c.language));
        EXPECT_EQ(capture.Count(), 1u) << c.language;
        EXPECT_TRUE(capture.Contains(c.language)) << c.language;
        EXPECT_EQ(Localisation::Keys(c.language), c.keys);
        EXPECT_EQ(Localisation::Translate("Play", "?"), c.playText);
        EXPECT_EQ(Localisation::Translate("Only English", "?"), "english text");
        // Read once: asking again logs nothing more.
        Localisation::Translate("Play", "?");
        EXPECT_EQ(capture.Count(), 1u);
    }
}

TEST_F(LocalisationFilesTest, UnknownOrUnsafeNamesKeepTheCurrentLanguage) {
    ASSERT_TRUE(Localisation::SetLanguage("Dutch"));
    // "../text/Dutch" would lead back to the real Dutch.json, so it has to be refused for its
    // form, not for a missing file. "readme" exists, but only as .txt.
    for (const char* name : {"Klingon", "", "../text/Dutch", "text/Dutch", ".hidden", "readme"}) {
        Log::Capture capture;
        EXPECT_FALSE(Localisation::SetLanguage(name)) << name;
        EXPECT_EQ(Localisation::CurrentLanguage(), "Dutch");
        EXPECT_EQ(capture.Count(), 1u) << name;
    }
    EXPECT_FALSE(Localisation::HasPhrase("../text/Dutch", "Play"));
}

TEST_F(LocalisationFilesTest, ListsLanguagesAndKeys) {
    // Listing goes by file name, not content: the damaged files appear, readme.txt does not.
    EXPECT_EQ(Localisation::AvailableLanguages(),
              (std::vector<std::string>{"Broken", "Dutch", "English", "List", "Mixed"}));
    // Keys come back sorted, not in file order, where Play is first.
    EXPECT_EQ(Localisation::Keys("English"), (std::vector<std::string>{"Only English", "Play"}));
    EXPECT_TRUE(Localisation::HasPhrase("Dutch", "Play"));
    EXPECT_FALSE(Localisation::HasPhrase("Dutch", "Only English"));
    EXPECT_TRUE(Localisation::Keys("Klingon").empty());
}

// Setting the current language again or failing to set one leaves the number alone; the switch to
// Dutch and the reset back to English add one each, giving start + 2.
TEST_F(LocalisationFilesTest, RevisionMovesOnlyWhenTheLanguageChanges) {
    uint64_t start = Localisation::Revision();
    Localisation::SetLanguage("English");
    EXPECT_EQ(Localisation::Revision(), start);
    Localisation::SetLanguage("Dutch");
    EXPECT_EQ(Localisation::Revision(), start + 1);
    Localisation::SetLanguage("Klingon");
    EXPECT_EQ(Localisation::Revision(), start + 1);
    Localisation::Reset();
    EXPECT_EQ(Localisation::Revision(), start + 2);
    EXPECT_EQ(Localisation::CurrentLanguage(), "English");
}

TEST_F(LocalisationFilesTest, ResetReadsChangedFilesAgain) {
    ASSERT_TRUE(Localisation::SetLanguage("Dutch"));
    EXPECT_EQ(Localisation::Translate("Play", "?"), "Spelen");
    temp.Write("text/Dutch.json", R"({"Play": "Speel"})");
    EXPECT_EQ(Localisation::Translate("Play", "?"), "Spelen");  // kept until reset
    Localisation::Reset();
    // Needed again because Reset went back to English, where Play reads "Play".
    ASSERT_TRUE(Localisation::SetLanguage("Dutch"));
    EXPECT_EQ(Localisation::Translate("Play", "?"), "Speel");
}

TEST_F(LocalisationFilesTest, ScreenFilesAddPhrasesAndNeverOverrideTheFirstText) {
    // Buy is in both screen files: a_map.json sorts before b_shop.json, so "Koop" wins although
    // b_shop.json is written first. Play keeps "Spelen" from Dutch.json, which is read before
    // either.
    temp.Write("text/Dutch/b_shop.json", R"({"Buy": "Kopen", "Play": "Spelen!"})");
    temp.Write("text/Dutch/a_map.json", R"({"Map": "Kaart", "Buy": "Koop"})");
    temp.Write("text/Dutch/broken.json", R"({"Oops": )");
    temp.Write("text/Dutch/notes.txt", R"({"Notes": "not read"})");
    Localisation::Reset();
    Log::Capture capture;
    ASSERT_TRUE(Localisation::SetLanguage("Dutch"));
    // The language file first, then the screen files in name order.
    EXPECT_EQ(Localisation::Translate("Play", "?"), "Spelen");
    EXPECT_EQ(Localisation::Translate("Buy", "?"), "Koop");
    EXPECT_EQ(Localisation::Translate("Map", "?"), "Kaart");
    EXPECT_EQ(Localisation::Translate("Notes", "?"), "?");
    EXPECT_EQ(Localisation::Keys("Dutch"), (std::vector<std::string>{"Buy", "Map", "Play"}));
    // Two keys defined twice and one damaged file: a line each.
    EXPECT_EQ(capture.Count(), 3u);
    EXPECT_TRUE(capture.Contains("broken.json"));
    // A folder is not a language.
    EXPECT_EQ(Localisation::AvailableLanguages(),
              (std::vector<std::string>{"Broken", "Dutch", "English", "List", "Mixed"}));
}
