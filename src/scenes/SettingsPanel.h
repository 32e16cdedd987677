#pragma once

namespace engine {
class SceneObject;
}
class GameSettingController;
class GameLangaugeController;

// The settings panel and the language panel, each a dialogue on a dark
// backdrop that swallows taps. Both start hidden; open the settings with
// `controller->DisplaySettingSubMenu(settingsDialogue)`.
//
// Objects: "SettingsBackdrop/SettingsDialogue" with "SoundButton",
// "MusicButton", "ReminderButton", "DoubleTapButton", "TripleTapButton",
// "LanguageButton", "CloseButton"; "LanguageBackdrop/LanguageDialogue" with
// "English", "French", "Spanish" and "CloseButton".
struct SettingsPanel {
    GameSettingController* controller = nullptr;
    GameLangaugeController* language = nullptr;
    engine::SceneObject* settingsDialogue = nullptr;
    engine::SceneObject* languageDialogue = nullptr;
};

// Adds both panels as the last children of `canvas`, above everything else.
SettingsPanel BuildSettingsPanel(engine::SceneObject& canvas);
