#pragma once
#include "engine/core/Component.h"

// The main menu's start and its Play button.
//
// Hooks: OnFirstRun applies the stored interface language ("savedLanguageIS",
// "English" when none was chosen) and plays the title music (which the
// loading screen has usually started already).
//
// Play goes through the loading screen: straight into the breakfast house
// ("BreakFastRes") for a player who has never started a level, and to the
// last unlocked map (default "Hometown_Map") once a level has been started
// (DataLoadedToServerOnce), or always in a developer build.
class MainMenu : public engine::Component {
    ENGINE_COMPONENT(MainMenu)
public:
    // The developer build switch: Play always opens the map. Off in the game
    // as players get it, whatever the compiler settings.
    static inline bool isDebugBuild = false;

    void OnFirstRun() override;
    void ClickPlayButton();

    // Sets the localisation to the stored language (or English).
    static void ApplySavedLanguage();
};
