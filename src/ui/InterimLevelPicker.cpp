/*
 * Turns a press on the map's buttons into a scene load, letting a level start only when it exists
 * and a life is left. StartLevel leaves the choice in static fields of GameConstentController
 * before it asks for the scene, so those writes have to stay ahead of LoadScene.
 */
#include "ui/InterimLevelPicker.h"

#include "audio/MusicAndSoundsController.h"
#include "economy/GameConstentController.h"
#include "energy/GameLivesController.h"
#include "energy/LivesUserInterface.h"
#include "engine/platform/Log.h"
#include "level/LevelLibrary.h"

using GCC = GameConstentController;

void InterimLevelPicker::OnFirstRun() {
    GCC::liveMapName = GCC::mapOneName;
    GCC::isEventMapPlayed = false;
    if (auto* player = MusicAndSoundsController::instance) player->PlayBackGroundMusic(GCC::MapBGSound);
}

void InterimLevelPicker::StartLevel(int levelNo, int subLevelNo) {
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    const SubLevels* level = LevelLibrary::Instance().Find(tableScene, levelNo, subLevelNo);
    if (!level) {
        engine::Log::Write("Map: " + tableScene + " has no level " + std::to_string(levelNo) + "-" +
                           std::to_string(subLevelNo) + "; nothing was started");
        return;
    }
    // Checked after the lookup, so a level that does not exist is logged and does not bring up the
    // lives popup.
    if (!GameLivesController::CanPlayLevel()) {
        if (engine::SceneObject* popUp = livesPopUp.Get()) {
            LivesUserInterface::ShowPopUp(popUp);
        } else {
            engine::Log::Write("Map: no life left to start " + std::to_string(levelNo) + "-" + std::to_string(subLevelNo));
        }
        return;
    }
    // Written only once both checks have passed, so a refused start leaves the current level as it
    // was.
    GCC::CurrentLevel = level;
    GCC::liveRestaurantName = LevelLibrary::TableNoOfScene(tableScene);
    GCC::liveMapName = GCC::mapOneName;
    GCC::isEventMapPlayed = false;
    GCC::LoadScene(tableScene, false);
}

void InterimLevelPicker::BackToMainMenu() {
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    GCC::LoadScene(GCC::MainMenu_, false);
}
