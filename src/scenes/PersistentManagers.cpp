#include "scenes/PersistentManagers.h"

#include <filesystem>
#include <string>

#include "ads/AdsManager.h"
#include "audio/MusicAndSoundsController.h"
#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "energy/GameLivesController.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "level/LevelLibrary.h"
#include "persistence/GameProgressSavor.h"
#include "persistence/GetSaveOldProgress.h"
#include "ui/MainMenu.h"

namespace {
template <class T>
void Ensure(T* instance, const char* name) {
    if (instance != nullptr) return;
    engine::Engine::Current().CreateObject(name)->AddComponent<T>();
}
}  // namespace

void BuildPersistentManagers() {
    engine::HookBatch batch;
    // The first scene of a run, whichever it is (the loading screen, or a
    // level started from the command line), speaks the player's language
    // from its first frame.
    if (GameProgressSavor::instance == nullptr) MainMenu::ApplySavedLanguage();
    Ensure<GameProgressSavor>(GameProgressSavor::instance, "GameProgressSavor");
    if (GetSaveOldProgress::Instance == nullptr) {
        auto* migration = engine::Engine::Current().CreateObject("GetSaveOldProgress")->AddComponent<GetSaveOldProgress>();
        // The old keys name levels by their place in each table's level list.
        for (const std::string scene : {"BreakFastRes", "BurgerShopRes", "DonutShopRes", "SeaFoodRes"}) {
            const bool shipped = std::filesystem::exists(engine::DataFolder::AssetPath("levels/" + scene + ".json"));
            const RestLevels* levels = shipped ? LevelLibrary::Instance().Levels(scene) : nullptr;
            migration->rests.push_back(levels ? *levels : RestLevels{});
        }
    }
    Ensure<GameBusinessModel>(GameBusinessModel::instance, "GameBusinessModel");
    Ensure<MusicAndSoundsController>(MusicAndSoundsController::instance, "MusicAndSoundsController");
    Ensure<AdsManager>(AdsManager::instance, "AdsManager");
    Ensure<GameLivesController>(GameLivesController::instance, "GameLivesController");
    Ensure<GameBoosterController>(GameBoosterController::instance, "GameBoosterController");
}
