// Every text a player meets fits: the built game plays the screens and
// popups of the first minutes headless, once per language of assets/text,
// writing a dump at every stop, and every text shown in those dumps must be
// drawn inside its own rectangle and on the screen (the dump carries the
// measured bounds of each text as drawn).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cloud/CloudCopyFile.h"
#include "scenarios/BinaryRun.h"

namespace {

using binaryrun::Quote;
using nlohmann::json;

// The languages the game ships: one phrase file each.
std::vector<std::string> Languages() {
    std::vector<std::string> languages;
    for (const auto& entry : std::filesystem::directory_iterator(engine::BuildPaths::AssetFolder() + "/text"))
        if (entry.path().extension() == ".json") languages.push_back(entry.path().stem().string());
    std::sort(languages.begin(), languages.end());
    return languages;
}

struct Language {
    std::string name;
};
void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }

// One run of the game: its options and the scenario it plays (none: the
// options play by themselves, and the end-of-run dump is the stop).
// `cloud`: the run gets a cloud folder holding a copy with real progress
// ("copy"), a damaged copy ("damaged"), or one that does not exist ("missing").
struct Play {
    const char* what;
    const char* options;
    const char* scenario;
    const char* cloud = nullptr;
};
const Play kPlays[] = {
    {"tour", "", "text_fit_tour.scenario"},
    {"side-target", "--level 3-2", "text_fit_side_target.scenario"},
    {"customers", "--level 3-1", "text_fit_customers.scenario"},
    {"bakery", "", "text_fit_bakery.scenario"},
    {"map-tutorial", "", "text_fit_map_tutorial.scenario"},
    {"win", "--autoplay --level 1-1", nullptr},
    {"daily", "", "text_fit_daily.scenario"},
    {"daily-next-day", "", "text_fit_daily_days.scenario"},
    {"shop", "", "text_fit_shop.scenario"},
    {"shop-offline", "--store-offline", "text_fit_shop_failed.scenario"},
    {"goals", "", "text_fit_goals.scenario"},
    {"chest", "", "text_fit_chest.scenario"},
    {"cupcake-tutorial", "--level 13-1", "text_fit_sweet_tutorials.scenario"},
    {"candy-tutorial", "--level 14-1", "text_fit_sweet_tutorials.scenario"},
    {"burger-shop", "--scene BurgerShopRes --autoplay --level 13-1", nullptr},
    {"cloud", "", "text_fit_cloud.scenario", "copy"},
    {"cloud-damaged", "", "text_fit_cloud_notice.scenario", "damaged"},
    {"cloud-missing", "", "text_fit_cloud_notice.scenario", "missing"},
    {"burger-guidance-bun", "--scene BurgerShopRes --level 1-1", "text_fit_burger_guidance.scenario"},
    {"burger-guidance-fries", "--scene BurgerShopRes --level 12-1", "text_fit_burger_guidance.scenario"},
    {"donut-guidance-waffle-iron", "--scene DonutShopRes --level 6-1", "text_fit_burger_guidance.scenario"},
    {"seafood-guidance-mixer", "--scene SeaFoodRes --level 7-1", "text_fit_burger_guidance.scenario"},
    {"seafood", "--scene SeaFoodRes --autoplay --level 8-1", nullptr},
    {"donut-shop", "--scene DonutShopRes --autoplay --level 8-1", nullptr},
    {"event", "--scene EventMap", "text_fit_event.scenario"},
    {"christmas-table", "--scene ChristmasTableRes --autoplay --level 1-1", nullptr},
};

// The cloud folder of a play, prepared as it asks.
std::string CloudFolder(const binaryrun::TempFolder& folder, const std::string& kind) {
    const std::string cloud = folder.File("cloud");
    if (kind == "missing") return cloud;
    std::filesystem::create_directories(cloud);
    const std::string copy = CloudCopyFile::Encode(
        R"([{"prefKey":"TotalCoins","prefValue":1234567},{"prefKey":"TotalGems","prefValue":98765},)"
        R"({"prefKey":"TotalLevelNumber4Hometown_Map","prefValue":45},{"prefKey":"DataLoadedToServerOnce","prefValue":1}])",
        "[]",
        R"([{"prefKey":"unlockTable","prefValue":"SeaFoodRes"},{"prefKey":"LastUnlockTableNo","prefValue":"4"},)"
        R"({"prefKey":"unlockMap","prefValue":"Hometown_Map"},{"prefKey":"SaveDateData","prefValue":"12/31/2025 23:59"}])");
    folder.Write("cloud/progress-cloud.json", kind == "damaged" ? copy.substr(0, copy.size() / 3) : copy);
    return cloud;
}

std::string Rect(const json& r) {
    std::ostringstream out;
    out << r.value("width", 0.0) << "x" << r.value("height", 0.0) << " at (" << r.value("x", 0.0) << ", "
        << r.value("y", 0.0) << ")";
    return out.str();
}

// The paths of the scroll views: a text inside one may lie outside the
// screen (scrolled away), where it is not drawn.
std::vector<std::string> ScrollViews(const json& dump) {
    std::vector<std::string> views;
    for (const json& object : dump["objects"]) {
        const json& components = object["components"];
        if (std::find(components.begin(), components.end(), "ScrollView") != components.end())
            views.push_back(object.value("path", "") + "/");
    }
    return views;
}

// The canvas rectangles of the buttons, by path: a caption on one keeps
// clear of its edges.
std::map<std::string, json> Buttons(const json& dump) {
    std::map<std::string, json> buttons;
    for (const json& object : dump["objects"]) {
        const json& components = object["components"];
        if (object.contains("canvasRect") &&
            std::find(components.begin(), components.end(), "Button") != components.end())
            buttons[object.value("path", "")] = object["canvasRect"];
    }
    return buttons;
}

// The smallest a text may be drawn, shrunk to fit or not: body text is
// 30 px at least on the 1920x1080 canvas.
constexpr double kSmallestText = 30.0;

// How far a caption's drawn text stays from its button's left and right edges.
constexpr double kCaptionMargin = 16.0;

// Every shown text that is drawn beyond its rectangle or the screen, or
// that touches the edges of the button it is written on, one line each.
std::vector<std::string> Overflows(const json& dump) {
    std::vector<std::string> found;
    if (!dump.is_object() || !dump.contains("objects")) return {"the dump is not readable"};
    const std::vector<std::string> scrollViews = ScrollViews(dump);
    const std::map<std::string, json> buttons = Buttons(dump);
    for (const json& object : dump["objects"]) {
        if (!object.value("activeInHierarchy", false) || !object.contains("text")) continue;
        const std::string text = object.value("text", "");
        if (text.empty()) continue;
        const std::string path = object.value("path", "");
        const std::string where = path + " \"" + text + "\"";
        if (!object.contains("textFits") || !object.contains("textOnScreen") || !object.contains("textBounds")) {
            found.push_back(where + ": the dump has no measured bounds for it");
            continue;
        }
        if (!object["textFits"].get<bool>()) {
            std::ostringstream size;
            size << object.value("drawnFontSize", 0.0);
            found.push_back(where + ": drawn " + Rect(object["textBounds"]) + " at " + size.str() +
                            " px, beyond its rectangle " + Rect(object["canvasRect"]));
        }
        const double drawnSize = object.value("drawnFontSize", 0.0);
        if (drawnSize < kSmallestText - 0.01) {
            std::ostringstream size;
            size << drawnSize;
            found.push_back(where + ": drawn at " + size.str() + " px, smaller than the smallest text of the game");
        }
        const bool scrolled = std::any_of(scrollViews.begin(), scrollViews.end(),
                                          [&](const std::string& view) { return path.rfind(view, 0) == 0; });
        if (!scrolled && !object["textOnScreen"].get<bool>())
            found.push_back(where + ": drawn " + Rect(object["textBounds"]) + ", off the screen");
        // A button's caption is its child "Label" (a badge in its corner is not).
        const size_t slash = path.rfind('/');
        const auto button = buttons.find(path.substr(0, slash));
        if (button != buttons.end() && path.substr(slash + 1) == "Label") {
            const json& bounds = object["textBounds"];
            const json& edges = button->second;
            const double left = bounds.value("x", 0.0) - edges.value("x", 0.0);
            const double right = edges.value("x", 0.0) + edges.value("width", 0.0) - bounds.value("x", 0.0) -
                                 bounds.value("width", 0.0);
            if (std::min(left, right) < kCaptionMargin)
                found.push_back(where + ": drawn " + Rect(bounds) + ", tight to the edges of its button " +
                                Rect(edges));
        }
    }
    return found;
}

// A language's phrases, key -> text: <Language>.json, then the screen files
// of its folder; the first text of a key counts, as in the game.
using Phrases = std::map<std::string, std::string>;
Phrases PhrasesOf(const std::string& language) {
    const std::string folder = engine::BuildPaths::AssetFolder() + "/text/";
    std::vector<std::string> files{folder + language + ".json"};
    std::vector<std::string> screens;
    if (std::filesystem::is_directory(folder + language))
        for (const auto& entry : std::filesystem::directory_iterator(folder + language))
            if (entry.path().extension() == ".json") screens.push_back(entry.path().string());
    std::sort(screens.begin(), screens.end());
    files.insert(files.end(), screens.begin(), screens.end());
    Phrases phrases;
    for (const std::string& file : files) {
        const json table = binaryrun::ReadJson(file);
        if (!table.is_object()) continue;
        for (auto entry = table.begin(); entry != table.end(); ++entry)
            if (entry->is_string()) phrases.emplace(entry.key(), entry->get<std::string>());
    }
    return phrases;
}

// Every shown text that is still the English of a phrase this language
// says otherwise (and is not this language's own text of another phrase):
// an English word on a French or Spanish screen, one line each.
std::vector<std::string> Untranslated(const json& dump, const Phrases& english, const Phrases& own) {
    std::vector<std::string> found;
    if (!dump.is_object() || !dump.contains("objects")) return found;
    std::map<std::string, std::string> saysOtherwise;  // English text -> this language's
    for (const auto& [key, text] : english) {
        const auto translated = own.find(key);
        if (translated != own.end() && translated->second != text) saysOtherwise.emplace(text, translated->second);
    }
    std::vector<std::string> ownTexts;
    for (const auto& [key, text] : own) ownTexts.push_back(text);
    std::sort(ownTexts.begin(), ownTexts.end());
    for (const json& object : dump["objects"]) {
        if (!object.value("activeInHierarchy", false) || !object.contains("text")) continue;
        const std::string text = object.value("text", "");
        const auto english = saysOtherwise.find(text);
        if (english == saysOtherwise.end() || std::binary_search(ownTexts.begin(), ownTexts.end(), text)) continue;
        found.push_back(object.value("path", "") + " \"" + text + "\": still English (\"" + english->second +
                        "\" in this language)");
    }
    return found;
}

class ScreenTextFitTest : public ::testing::TestWithParam<Language> {};

TEST_P(ScreenTextFitTest, EveryTextOfEveryScreenFitsItsRectangleAndTheScreen) {
    const std::string& language = GetParam().name;
    const Phrases english = PhrasesOf("English");
    const Phrases own = PhrasesOf(language);
    for (const Play& play : kPlays) {
        SCOPED_TRACE(play.what);
        binaryrun::TempFolder folder("text-fit-" + language + "-" + play.what);
        const std::string game = Quote(SHORTORDER_BINARY) + " --headless --data-dir " + Quote(folder.File("data"));

        // The player picks the language in the settings first; it is stored
        // on the way out, so the run below speaks it from its first frame.
        const std::string choose = folder.Write("choose.scenario", "wait 4\n"
                                                                   "tap Canvas/SettingsButton\n"
                                                                   "wait 0.7\n"
                                                                   "tap Canvas/SettingsBackdrop/SettingsDialogue/LanguageButton\n"
                                                                   "wait 0.7\n"
                                                                   "tap Canvas/LanguageBackdrop/LanguageDialogue/" +
                                                                       language +
                                                                       "\n"
                                                                       "wait 0.1\n"
                                                                       "check preferences.string.savedLanguageIS " +
                                                                       language + "\n");
        const binaryrun::Run chosen = binaryrun::Shell(game + " --script " + Quote(choose));
        ASSERT_EQ(chosen.exitCode, 0) << "choosing " << language << " in the language list:\n" << chosen.output;

        const std::filesystem::path stops = folder.File("stops");
        std::filesystem::create_directories(stops);
        std::string command = "cd " + Quote(stops.string()) + " && " + game + " " + play.options + " --dump end.json";
        if (play.cloud) command += " --cloud-dir " + Quote(CloudFolder(folder, play.cloud));
        if (play.scenario) command += " --script " + Quote(binaryrun::ScenarioFile(play.scenario));
        const binaryrun::Run run = binaryrun::Shell(command);
        ASSERT_EQ(run.exitCode, 0) << run.output;

        int dumps = 0;
        for (const auto& entry : std::filesystem::directory_iterator(stops)) {
            if (entry.path().extension() != ".json") continue;
            ++dumps;
            const json dump = binaryrun::ReadJson(entry.path().string());
            for (const std::string& overflow : Overflows(dump))
                ADD_FAILURE() << language << ", " << entry.path().filename().string() << ": " << overflow;
            for (const std::string& english : Untranslated(dump, english, own))
                ADD_FAILURE() << language << ", " << entry.path().filename().string() << ": " << english;
        }
        EXPECT_GT(dumps, 0) << "the run wrote its dumps";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ScreenTextFitTest,
                         ::testing::ValuesIn([] {
                             std::vector<Language> languages;
                             for (const std::string& name : Languages()) languages.push_back({name});
                             return languages;
                         }()),
                         [](const ::testing::TestParamInfo<Language>& info) { return info.param.name; });

// The check itself, on small hand-made dumps: it must see an overflow, an
// off-screen text and a dump without measured bounds, and leave alone what
// is hidden, empty or scrolled out of a list; and a caption tight to the
// edges of its button.
TEST(ScreenTextFitCheck, FindsOverflowsAndLeavesHiddenOrScrolledTextsAlone) {
    auto text = [](const std::string& path, bool active, const std::string& value, bool fits, bool onScreen) {
        return json{{"path", path},
                    {"activeInHierarchy", active},
                    {"components", json::array({"Text"})},
                    {"text", value},
                    {"textFits", fits},
                    {"textOnScreen", onScreen},
                    {"drawnFontSize", 30},
                    {"textBounds", {{"x", 0}, {"y", 0}, {"width", 400}, {"height", 50}}},
                    {"canvasRect", {{"x", 0}, {"y", 0}, {"width", 300}, {"height", 50}}}};
    };
    struct Case {
        const char* what;
        json object;
        size_t overflows;
    };
    json unmeasured = text("Canvas/Old", true, "Old", true, true);
    unmeasured.erase("textFits");
    // The button "Canvas/Ok" below spans x from -100 to 500.
    json roomyCaption = text("Canvas/Ok/Label", true, "Retour", true, true);
    json tightCaption = text("Canvas/Ok/Label", true, "Retour à la carte", true, true);
    tightCaption["textBounds"]["x"] = -95;
    const Case cases[] = {
        {"fits", text("Canvas/A", true, "Fine", true, true), 0},
        {"too wide", text("Canvas/B", true, "Quitter le niveau", false, true), 1},
        {"off the screen", text("Canvas/C", true, "Toast", true, false), 1},
        {"both", text("Canvas/D", true, "Toast", false, false), 2},
        {"hidden", text("Canvas/E", false, "Hidden", false, false), 0},
        {"empty", text("Canvas/F", true, "", false, false), 0},
        {"scrolled out of the list", text("Canvas/List/Content/Row", true, "15-3", true, false), 0},
        {"too wide in the list", text("Canvas/List/Content/Row", true, "15-3", false, false), 1},
        {"no bounds in the dump", unmeasured, 1},
        {"caption clear of its button's edges", roomyCaption, 0},
        {"caption tight to its button's edge", tightCaption, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json dump = {{"objects", json::array()}};
        dump["objects"].push_back({{"path", "Canvas/List"}, {"activeInHierarchy", true}, {"components", {"ScrollView"}}});
        dump["objects"].push_back({{"path", "Canvas/Ok"},
                                   {"activeInHierarchy", true},
                                   {"components", {"Image", "Button"}},
                                   {"canvasRect", {{"x", -100}, {"y", 0}, {"width", 600}, {"height", 100}}}});
        dump["objects"].push_back(c.object);
        EXPECT_EQ(Overflows(dump).size(), c.overflows);
    }
}

// The English check on a hand-made dump: a text left in English is found;
// a word both languages write alike, a text this language uses for another
// phrase, a hidden text and a translated one are left alone.
TEST(ScreenTextFitCheck, FindsEnglishLeftOnAnotherLanguagesScreen) {
    const Phrases english{{"Locked", "Locked"}, {"Boosters", "Boosters"}, {"Shop", "Shop"}, {"Done", "Done"}};
    const Phrases french{{"Locked", "Verrouill\u00e9"}, {"Boosters", "Boosters"}, {"Shop", "Boutique"},
                         {"Done", "Fait"}, {"Shop sign", "Shop"}};
    struct Case {
        const char* what;
        const char* text;
        bool active;
        size_t found;
    };
    const Case cases[] = {
        {"left in English", "Locked", true, 1},
        {"written alike", "Boosters", true, 0},
        {"this language's text of another phrase", "Shop", true, 0},
        {"translated", "Fait", true, 0},
        {"hidden", "Done", false, 0},
        {"no phrase at all", "x3  40", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json dump = {{"objects", json::array()}};
        dump["objects"].push_back({{"path", "Canvas/T"}, {"activeInHierarchy", c.active}, {"text", c.text}});
        EXPECT_EQ(Untranslated(dump, english, french).size(), c.found);
    }
}

}  // namespace
