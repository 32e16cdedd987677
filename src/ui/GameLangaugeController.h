#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// The language panel: one button per language (an image with a child text).
// A button passes its language name to LanguageSelction and its index to
// UpdateSpriteSpirteOfCurrentSelectedBnt. The language is stored in the
// device preference "savedLanguageIS" (the main menu applies it at start)
// and the highlighted button in "storeLangIs".
//
// Hooks: OnFirstRun highlights the stored button.
class GameLangaugeController : public engine::Component {
    ENGINE_COMPONENT(GameLangaugeController)
public:
    static inline const std::string savedLanguageKey = "savedLanguageIS";
    static inline const std::string storeLangKey = "storeLangIs";
    static inline const std::string selectedColour = "#4DC9F5";
    static inline const std::string idleColour = "#FFFFFF";
    static inline const std::string selectedTextColour = "#FFFFFF";
    // Dark grey: a language not chosen is still one to choose, not a disabled one.
    static inline const std::string idleTextColour = "#5A4A40";

    std::string btnEnabledSprite;
    std::string btnDisableSprite;
    std::vector<engine::Ref<engine::Button>> DiffLanguagesBtn;

    void OnFirstRun() override;

    // Switches the interface language and stores it. A language without a
    // phrase table is logged and neither applied nor stored.
    void LanguageSelction(const std::string& lang);
    void UpdateSpriteSpirteOfCurrentSelectedBnt(int index);

    // The stored language, "English" when none was chosen.
    static std::string SavedLanguage();
    // Tints an image with a "#RRGGBB" colour; logs "Invalid hex color code: "
    // + the text for anything else and "Target Image not assigned!" without
    // an image. False when nothing was changed.
    static bool ApplyHexColour(engine::Image* target, const std::string& hex);
};
