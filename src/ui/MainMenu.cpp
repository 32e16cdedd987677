#include "ui/MainMenu.h"

#include "audio/MusicAndSoundsController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/platform/Localisation.h"
#include "ui/GameLangaugeController.h"

using GCC = GameConstentController;

void MainMenu::OnFirstRun() {
    ApplySavedLanguage();
    // Goes on from the loading screen without starting again.
    if (auto* player = MusicAndSoundsController::instance) player->PlayBackGroundMusic(GCC::TitleBGSound);
}

void MainMenu::ApplySavedLanguage() {
    // A stored language whose phrases are gone is logged by the localisation
    // and the interface stays in English.
    if (!engine::Localisation::SetLanguage(GameLangaugeController::SavedLanguage()))
        engine::Localisation::SetLanguage(engine::Localisation::kDefaultLanguage);
}

void MainMenu::ClickPlayButton() {
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    if (GameBusinessModel::DataLoadedToServerOnce() || isDebugBuild) {
        GCC::LoadScene(GameBusinessModel::LastUnlockMap(), false);
        return;
    }
    // A player who has never started a level goes straight into the first table.
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    GCC::LoadScene(GCC::Table_1, false);
}
