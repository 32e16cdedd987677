/*
 * Keeps the chosen language and the highlighted language button, both in device preferences. The
 * two are stored under separate keys by separate methods that do not call each other, so a button
 * has to trigger both for language and highlight to agree. Highlighting resets the whole row to
 * the idle look and then marks one button, with the colours going through the checked tint
 * function.
 */
#include "ui/GameLangaugeController.h"

#include <cctype>

#include "engine/core/SceneObject.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Accepts a '#' and exactly six hex digits: "#4DC9F5" passes, while "4DC9F5" and "#FFF" fail on
// length.
bool IsHexColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return false;
    // The cast matters because isxdigit is undefined for negative char values, which non-ASCII
    // text can produce.
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

void ShowButton(engine::Button* button, const std::string& sprite, const std::string& colour,
                const std::string& textColour) {
    if (!button) return;
    engine::SceneObject& object = button->Object();
    engine::Image* image = object.GetComponent<engine::Image>();
    // An empty sprite name keeps the present picture, so buttons can differ by colour alone.
    if (image && !sprite.empty()) image->SetSprite(sprite);
    GameLangaugeController::ApplyHexColour(image, colour);
    if (auto* text = object.GetComponentInChildren<engine::Text>(true)) text->color = engine::Color::FromHex(textColour.c_str());
}

}  // namespace

void GameLangaugeController::OnFirstRun() {
    // The button list must be filled by now: with an empty list even the default index 0 is
    // refused.
    UpdateSpriteSpirteOfCurrentSelectedBnt(engine::DevicePreferences::GetInt(storeLangKey, 0));
}

std::string GameLangaugeController::SavedLanguage() {
    return engine::DevicePreferences::GetString(savedLanguageKey, engine::Localisation::kDefaultLanguage);
}

void GameLangaugeController::LanguageSelction(const std::string& lang) {
    // An unknown language keeps the current one (the localisation logs why).
    if (!engine::Localisation::SetLanguage(lang)) return;
    // Reached only after the switch succeeded, so a refused name never replaces the stored one.
    engine::DevicePreferences::SetString(savedLanguageKey, lang);
}

void GameLangaugeController::UpdateSpriteSpirteOfCurrentSelectedBnt(int index) {
    if (index < 0 || index >= static_cast<int>(DiffLanguagesBtn.size())) {
        engine::Log::Write("Language button " + std::to_string(index) + " does not exist; the selection was kept");
        return;
    }
    // Resetting all buttons first means the previous selection need not be remembered.
    for (const auto& button : DiffLanguagesBtn) ShowButton(button.Get(), btnDisableSprite, idleColour, idleTextColour);
    ShowButton(DiffLanguagesBtn[static_cast<size_t>(index)].Get(), btnEnabledSprite, selectedColour, selectedTextColour);
    engine::DevicePreferences::SetInt(storeLangKey, index);
}

bool GameLangaugeController::ApplyHexColour(engine::Image* target, const std::string& hex) {
    if (!IsHexColour(hex)) {
        engine::Log::Write("Invalid hex color code: " + hex);
        return false;
    }
    if (!target) {
        engine::Log::Write("Target Image not assigned!");
        return false;
    }
    // The hex text carries no opacity, so the image's own alpha is kept across the colour change.
    const float alpha = target->color.a;
    target->color = engine::Color::FromHex(hex.c_str());
    target->color.a = alpha;
    return true;
}
