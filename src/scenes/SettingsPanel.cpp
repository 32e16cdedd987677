/*
 * Builds the settings and language dialogues, both hidden, and connects their buttons to the
 * controllers that act on them. One GameSettingController, placed on the settings dialogue,
 * handles the switches and the discard mode and also opens and closes the language dialogue. A
 * separate controller on the language dialogue handles the choice of language. Objects are created
 * first and then found again by name to fill the controller's image fields, so the names in the
 * tables tie layout and behaviour together.
 */
#include "scenes/SettingsPanel.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/CloudFolderPanel.h"
#include "scenes/MenuWidgets.h"
#include "ui/GameLangaugeController.h"
#include "ui/GameSettingController.h"

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

namespace {

// Title and close button are placed from these sizes, but the rows use fixed positions, so a new
// height means checking the rows by hand.
const Vec2 kSettingsSize{1000.0f, 980.0f};
const Vec2 kLanguageSize{1000.0f, 780.0f};
const Color kDarkText = Color::FromHex("#3A2A20");

// The title 90 px below a dialogue's top edge, the close button on its
// top-right corner.
float TitleY(Vec2 size) { return size.y / 2.0f - 90.0f; }
// For the 1000 by 980 settings panel this gives (455, 445), with the title at y 400.
Vec2 ClosePosition(Vec2 size) { return Vec2{size.x / 2.0f - 45.0f, size.y / 2.0f - 45.0f}; }

// The languages offered, each under its own name.
struct LanguageChoice {
    const char* language;
    const char* ownName;
};
// The order counts: a row's position is the index handed to the language controller. The first
// text is also the button's object name and the value passed on when it is chosen.
const LanguageChoice kLanguages[] = {{"English", "English"}, {"French", "Français"}, {"Spanish", "Español"}};

// Returns the dialogue, not the backdrop, which stays its parent. It is hidden after its title is
// added, and callers go on adding children while it is inactive.
SceneObject* Dialogue(const std::string& name, SceneObject* backdrop, const std::string& titleKey, Vec2 size) {
    SceneObject* dialogue = &Picture(name, backdrop, Vec2{0.0f, 0.0f}, size, "settings/panel")->Object();
    PhraseLabel("Title", dialogue, Vec2{0.0f, TitleY(size)}, Vec2{760.0f, 100.0f}, titleKey, 64.0f, true)->color =
        kDarkText;
    dialogue->SetActive(false);
    return dialogue;
}

// Centred at x -150 and 560 px wide, a label runs from -430 to 130, while the switch beside it
// starts at 240.
engine::Text* RowLabel(const std::string& name, SceneObject* dialogue, float y, const std::string& key) {
    // From the panel's left margin to just short of the switches.
    engine::Text* label = PhraseLabel(name, dialogue, Vec2{-150.0f, y}, Vec2{560.0f, 90.0f}, key, 46.0f, true);
    label->align = engine::TextAlign::Left;
    label->color = kDarkText;
    return label;
}

}  // namespace

SettingsPanel BuildSettingsPanel(SceneObject& canvas) {
    SettingsPanel built;

    // ---- settings ----
    SceneObject* settingsBackdrop = PopupBackdrop("SettingsBackdrop", canvas);
    SceneObject* settings = Dialogue("SettingsDialogue", settingsBackdrop, "Settings", kSettingsSize);
    auto* c = settings->AddComponent<GameSettingController>();
    // Click handlers keep this handle instead of the raw pointer and test it at each click, so a
    // click with no controller behind it does nothing.
    Ref<GameSettingController> self(c);
    c->mainControllerPanel = settings;
    c->soundAudioState = {"settings/sound_on", "settings/sound_off"};
    c->musicAudioState = {"settings/music_on", "settings/music_off"};
    // The reminder pair lists "off" first, whereas the sound and music pairs list "on" first, so
    // the index has the opposite meaning here.
    c->reminderFlags = {"settings/reminder_off", "settings/reminder_on"};
    c->discardButtonConditions = {"settings/discard_selected", "settings/discard_unselected"};

    // One row of the panel: its button, its label, its height and the controller method that a tap
    // calls.
    struct Switch {
        const char* object;
        const char* label;
        float y;
        const char* sprite;  // until the panel first shows the stored state
        void (GameSettingController::*toggle)();
    };
    const Switch switches[] = {
        {"SoundButton", "Sound", 265.0f, "settings/sound_on", &GameSettingController::ToggleGameSounds},
        {"MusicButton", "Music", 125.0f, "settings/music_on", &GameSettingController::ToggleGameMusic},
        {"ReminderButton", "Reminders", -15.0f, "settings/reminder_on", &GameSettingController::ToggleReminder},
    };
    // Rows are 140 px apart and the buttons 120 px high, so 20 px stay free between them. A fourth
    // switch would need room above the discard row at y -145.
    for (const Switch& s : switches) {
        RowLabel(std::string(s.object) + "Label", settings, s.y, s.label);
        engine::Button* button = SpriteButton(s.object, settings, Vec2{300.0f, s.y}, Vec2{120.0f, 120.0f}, s.sprite);
        button->AddPersistentListener(c, s.toggle);
    }
    // These lookups need the buttons from the loop above and the exact names in its table; a
    // renamed row would make Find miss its object.
    c->audioImage = settings->Find("SoundButton")->GetComponent<engine::Image>();
    c->musicAudioImg = settings->Find("MusicButton")->GetComponent<engine::Image>();
    c->reminderIcon = settings->Find("ReminderButton")->GetComponent<engine::Image>();

    RowLabel("DiscardLabel", settings, -145.0f, "Discard with");
    struct Discard {
        const char* object;
        const char* caption;
        float x;
        int mode;
    };
    // The mode is the number of taps, 2 or 3, and is what the controller receives.
    const Discard discards[] = {{"DoubleTapButton", "Double tap", -200.0f, 2}, {"TripleTapButton", "Triple tap", 200.0f, 3}};
    for (const Discard& d : discards) {
        engine::Button* button = SpriteButton(d.object, settings, Vec2{d.x, -250.0f}, Vec2{360.0f, 120.0f},
                                              "settings/discard_unselected", d.caption);
        // Copied to a local so that the listener holds its own number; d refers to an array that
        // is gone once this function returns.
        const int mode = d.mode;
        button->AddListener([self, mode] {
            if (auto* controller = self.Get()) controller->UpdateDiscardModeUI(mode);
        });
        // The selected mode also carries a check mark, not only a colour.
        // On the corner, clear of the caption.
        engine::Image* mark = Picture("SelectedMark", &button->Object(), Vec2{170.0f, 55.0f}, Vec2{64.0f, 64.0f},
                                      "settings/check_mark");
        // Hidden at first for both modes, so no choice is shown until the controller marks one.
        mark->Object().SetActive(false);
        // The marks are stored in table order: index 0 belongs to mode 2 and index 1 to mode 3.
        c->discardActiveButtonConditions.push_back(&mark->Object());
    }
    c->doubleClickDiscardBtn = settings->Find("DoubleTapButton")->GetComponent<engine::Image>();
    c->tripleClickDiscardBtn = settings->Find("TripleTapButton")->GetComponent<engine::Image>();

    engine::Button* closeSettings =
        SpriteButton("CloseButton", settings, ClosePosition(kSettingsSize), Vec2{100.0f, 100.0f}, "settings/button_close");
    // Esc closes the panel; so does Enter, the panel having nothing else to confirm.
    KeyShortcut(*closeSettings, engine::InputAction::Back);
    KeyShortcut(*closeSettings, engine::InputAction::Submit);
    // The dialogue is also held through a handle, because the listener outlives this function.
    Ref<SceneObject> settingsRef(settings);
    // Closing goes through the controller instead of hiding the object directly, so the shortcuts
    // and a tap take the same path.
    closeSettings->AddListener([self, settingsRef] {
        if (auto* controller = self.Get()) controller->ClickOnCrossOfSettingSubDialogue(settingsRef.Get());
    });

    // ---- language ----
    SceneObject* languageBackdrop = PopupBackdrop("LanguageBackdrop", canvas);
    SceneObject* languageDialogue = Dialogue("LanguageDialogue", languageBackdrop, "Language", kLanguageSize);
    // This controller sits on the language dialogue and deals with the choice alone; opening and
    // closing stay with the settings controller.
    auto* language = languageDialogue->AddComponent<GameLangaugeController>();
    Ref<GameLangaugeController> languageRef(language);
    language->btnEnabledSprite = "settings/language_enabled";
    language->btnDisableSprite = "settings/language_disabled";
    // The list sits in the middle of the panel below the title, whatever
    // the number of languages.
    constexpr float kLanguageStep = 170.0f;
    // With three languages the first button is at -40 + 170 * 2 / 2 = 130 and the others follow at
    // -40 and -210. A single language would sit at -40.
    const float count = static_cast<float>(std::size(kLanguages));
    float y = -40.0f + kLanguageStep * (count - 1.0f) / 2.0f;
    int index = 0;
    for (const LanguageChoice& choice : kLanguages) {
        // All choices start with the unselected picture, including the language in use.
        engine::Button* button = SpriteButton(choice.language, languageDialogue, Vec2{0.0f, y}, Vec2{520.0f, 110.0f},
                                              language->btnDisableSprite);
        // Clear of the check mark on the right.
        PlainLabel("Label", &button->Object(), Vec2{-30.0f, 5.0f}, Vec2{380.0f, 100.0f}, choice.ownName, 48.0f, true);
        // The name and the index are copied for the listener, because index goes on counting after
        // this round of the loop.
        const std::string name = choice.language;
        const int i = index;
        button->AddListener([languageRef, name, i] {
            if (auto* panel = languageRef.Get()) {
                panel->LanguageSelction(name);
                panel->UpdateSpriteSpirteOfCurrentSelectedBnt(i);
            }
        });
        // Added in the same order as the indices, so entry i is the button whose listener passes
        // i.
        language->DiffLanguagesBtn.push_back(button);
        y -= kLanguageStep;
        ++index;
    }
    engine::Button* closeLanguage = SpriteButton("CloseButton", languageDialogue, ClosePosition(kLanguageSize),
                                                 Vec2{100.0f, 100.0f}, "settings/button_close");
    KeyShortcut(*closeLanguage, engine::InputAction::Back);
    KeyShortcut(*closeLanguage, engine::InputAction::Submit);
    Ref<SceneObject> languageDialogueRef(languageDialogue);
    // Uses the settings controller's handle, not the language one, and tells it which dialogue to
    // close.
    closeLanguage->AddListener([self, languageDialogueRef] {
        if (auto* controller = self.Get()) controller->ClickOnCrossOfSettingSubDialogue(languageDialogueRef.Get());
    });

    // Created after the language dialogue because its listener needs the handle to it.
    engine::Button* openLanguage = SpriteButton("LanguageButton", settings, Vec2{-220.0f, -395.0f}, Vec2{400.0f, 110.0f},
                                                "menu/button_wide", "Language");
    openLanguage->AddListener([self, languageDialogueRef] {
        if (auto* controller = self.Get()) controller->DisplaySettingSubMenu(languageDialogueRef.Get());
    });

    // Beside the language button.
    BuildCloudFolderPanel(canvas, *settings, *c);

    // The caller gets plain pointers to objects that the canvas's tree holds; the struct itself
    // owns none of them.
    built.controller = c;
    built.language = language;
    built.settingsDialogue = settings;
    built.languageDialogue = languageDialogue;
    return built;
}
