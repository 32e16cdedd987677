/*
 * Checks that picking a language reaches the shown texts, the stored preferences and the
 * highlighted button, and that bad input changes none of them. The panel is built inside a small
 * test scene and driven by taps or by direct calls on its controller. Localisation and the device
 * preferences are shared by the whole process, so a test that needs a stored choice writes it
 * before opening the panel. The last tests cover PhraseText, the component through which a label
 * follows the language.
 */
#include "ui/GameLangaugeController.h"

#include "ui/GameSettingController.h"

#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SettingsPanel.h"
#include "ui/ShellTestWorld.h"
#include "ui/PhraseText.h"

namespace shelltest {
namespace {

using engine::Color;

class GameLangaugeControllerTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Only registers the builder. The panel's pointers are filled when the scene is loaded, so
        // nothing may use them before OpenLanguagePanel.
        world->RegisterScene("Settings", [this](engine::Scene&) {
            engine::SceneObject* canvas = menuwidgets::Canvas();
            menuwidgets::PhraseLabel("Caption", canvas, {0.0f, 0.0f}, {400.0f, 80.0f}, "Settings", 40.0f, true);
            panel = BuildSettingsPanel(*canvas);
        });
    }
    // Loading builds the panel, and only then can its language dialogue be shown; the 0.6 s give
    // it time to open.
    void OpenLanguagePanel() {
        world->LoadSceneNow("Settings");
        panel.controller->DisplaySettingSubMenu(panel.languageDialogue);
        Seconds(0.6f);
    }
    engine::SceneObject* Button(const std::string& language) const { return panel.languageDialogue->Find(language); }
    // Checks all three buttons, so a second one left highlighted fails as well as a missing
    // highlight. The trace names the button at fault.
    void ExpectHighlighted(const std::string& chosen) const {
        for (const std::string language : {"English", "French", "Spanish"}) {
            SCOPED_TRACE(language);
            engine::SceneObject* b = Button(language);
            const auto* image = b->GetComponent<engine::Image>();
            const auto* text = b->GetComponentInChildren<engine::Text>(true);
            const bool on = language == chosen;
            EXPECT_EQ(image->sprite, on ? "settings/language_enabled" : "settings/language_disabled");
            EXPECT_EQ(image->color, Color::FromHex(on ? "#4DC9F5" : "#FFFFFF"));
            EXPECT_EQ(text->color, Color::FromHex(on ? "#FFFFFF" : "#5A4A40"));
        }
    }

    SettingsPanel panel;
};

TEST_F(GameLangaugeControllerTest, AFreshInstallHighlightsEnglish) {
    OpenLanguagePanel();
    ExpectHighlighted("English");
    EXPECT_EQ(GameLangaugeController::SavedLanguage(), "English");
}

TEST_F(GameLangaugeControllerTest, ThePanelShowsTheStoredButton) {
    // Only the index is stored, not the language name, so the highlight must come from this
    // number: 0 is English, 1 French and 2 Spanish.
    engine::DevicePreferences::SetInt("storeLangIs", 2);
    OpenLanguagePanel();
    ExpectHighlighted("Spanish");
}

TEST_F(GameLangaugeControllerTest, PickingALanguageSwitchesEveryTextAndStoresTheChoice) {
    OpenLanguagePanel();
    engine::Text* caption = world->Find("Canvas/Caption")->GetComponent<engine::Text>();
    ASSERT_EQ(caption->text, "Settings");

    struct Case {
        std::string language;
        int index;
        std::string caption;
    };
    // English comes last because the game starts in it; picked first, it would change nothing.
    const Case cases[] = {{"French", 1, "Paramètres"}, {"Spanish", 2, "Ajustes"}, {"English", 0, "Settings"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(world->TapObject(Button(c.language)));
        // The caption is rewritten on the next frame.
        Frames(1);
        EXPECT_EQ(engine::Localisation::CurrentLanguage(), c.language);
        EXPECT_EQ(engine::DevicePreferences::GetString("savedLanguageIS"), c.language);
        // The default of -1 tells a missing value from English, which is stored as 0.
        EXPECT_EQ(engine::DevicePreferences::GetInt("storeLangIs", -1), c.index);
        EXPECT_EQ(caption->text, c.caption);
        ExpectHighlighted(c.language);
    }
}

TEST_F(GameLangaugeControllerTest, ALanguageWithoutPhrasesIsNeitherAppliedNorStored) {
    OpenLanguagePanel();
    // Moves away from the default first, so that a fall back to English would be noticed.
    panel.language->LanguageSelction("French");
    engine::Log::Capture log;
    panel.language->LanguageSelction("Klingon");
    EXPECT_EQ(engine::Localisation::CurrentLanguage(), "French");
    EXPECT_EQ(GameLangaugeController::SavedLanguage(), "French");
    EXPECT_GE(log.Count(), 1u);
}

TEST_F(GameLangaugeControllerTest, AButtonIndexOutsideTheListIsLoggedAndChangesNothing) {
    OpenLanguagePanel();
    // Starts from a valid choice, whose index and highlight must survive each bad call.
    panel.language->UpdateSpriteSpirteOfCurrentSelectedBnt(1);
    // -1 and 3 lie just outside the valid range of 0 to 2. The log is captured anew for each
    // index, so every call has to write its own message.
    for (int index : {-1, 3, 99}) {
        engine::Log::Capture log;
        panel.language->UpdateSpriteSpirteOfCurrentSelectedBnt(index);
        EXPECT_TRUE(log.Contains("Language button " + std::to_string(index) + " does not exist")) << index;
        EXPECT_EQ(engine::DevicePreferences::GetInt("storeLangIs", -1), 1);
        ExpectHighlighted("French");
    }
}

TEST_F(GameLangaugeControllerTest, HexColoursAreCheckedBeforeTheyTint) {
    auto* image = world->CreateObject("Swatch")->AddComponent<engine::Image>();
    image->color.a = 0.5f;
    struct Case {
        std::string text;
        bool valid;
    };
    // Valid means "#" and exactly six hex digits in either case. The bad ones lack the sign, have
    // five or eight digits, use a letter beyond F, or are empty.
    const Case cases[] = {{"#4DC9F5", true}, {"#ffffff", true}, {"4DC9F5", false}, {"#4DC9F", false},
                          {"#4DC9F5FF", false}, {"#GG0000", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Put back for each case, so a tint left by the case before cannot pass for this one's
        // result.
        image->color = Color{0.1f, 0.2f, 0.3f, 0.5f};
        engine::Log::Capture log;
        EXPECT_EQ(GameLangaugeController::ApplyHexColour(image, c.text), c.valid);
        if (c.valid) {
            Color expected = Color::FromHex(c.text.c_str());
            expected.a = 0.5f;  // the tint keeps the image's own transparency
            EXPECT_EQ(image->color, expected);
            EXPECT_EQ(log.Count(), 0u);
        } else {
            EXPECT_EQ(image->color, (Color{0.1f, 0.2f, 0.3f, 0.5f}));
            EXPECT_EQ(log.Lines(), std::vector<std::string>{"Invalid hex color code: " + c.text});
        }
    }
    engine::Log::Capture log;
    // The colour is valid here, so the refusal and its message can only be about the missing
    // image.
    EXPECT_FALSE(GameLangaugeController::ApplyHexColour(nullptr, "#4DC9F5"));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Target Image not assigned!"});
}

class PhraseTextTest : public ShellTest {};

TEST_F(PhraseTextTest, WritesPrefixPhraseAndSuffixAndFollowsTheLanguage) {
    engine::SceneObject* object = world->CreateObject("Label");
    auto* text = object->AddComponent<engine::Text>();
    auto* phrase = object->AddComponent<PhraseText>();
    phrase->key = "Level";
    phrase->suffix = " 3";
    phrase->Refresh();
    EXPECT_EQ(text->text, "Level 3");
    // Refresh is not called again: one frame after the switch the label must have followed by
    // itself, with the suffix kept, so "Level 3" becomes "Nivel 3".
    engine::Localisation::SetLanguage("Spanish");
    Frames(1);
    EXPECT_EQ(text->text, "Nivel 3");
}

TEST_F(PhraseTextTest, AMissingPhraseShowsItsFallbackAndAMissingTextIsLogged) {
    engine::SceneObject* object = world->CreateObject("Label");
    auto* text = object->AddComponent<engine::Text>();
    auto* phrase = object->AddComponent<PhraseText>();
    phrase->key = "No such phrase";
    phrase->fallback = "Plan B";
    phrase->Refresh();
    EXPECT_EQ(text->text, "Plan B");

    engine::Log::Capture log;
    // No frame runs and Refresh is not called, so the message has to come while the component is
    // being added.
    world->CreateObject("Bare")->AddComponent<PhraseText>()->key = "Play";
    EXPECT_TRUE(log.Contains("has no Text"));
}

}  // namespace
}  // namespace shelltest
