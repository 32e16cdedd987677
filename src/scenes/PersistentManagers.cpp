#include "scenes/PersistentManagers.h"

#include <filesystem>
#include <string>

#include "ads/AdsManager.h"
#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "energy/GameLivesController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DataFolder.h"
#include "level/LevelLibrary.h"
#include "persistence/GameProgressSavor.h"
#include "persistence/GetSaveOldProgress.h"
#include "persistence/SaveProblemNotice.h"
#include "shell/MusicAndSoundsController.h"

namespace {
// One line at the bottom of the screen, over everything, while saving fails.
void EnsureSaveProblemNotice() {
    engine::Engine& world = engine::Engine::Current();
    if (world.PersistentRoot().Find("SaveProblemNotice")) return;
    engine::SceneObject* object = world.CreateObject("SaveProblemNotice");
    world.MakePersistent(object);
    object->localPosition = {0.0f, -engine::Engine::kCanvasHeight / 2.0f + 34.0f};
    object->size = {1400.0f, 48.0f};
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize = 32.0f;
    text->bold = true;
    text->color = engine::Color::FromHex("#FFFFFF");
    text->outline = true;
    object->AddComponent<SaveProblemNotice>()->line = text;
}

template <class T>
void Ensure(T* instance, const char* name) {
    if (instance != nullptr) return;
    engine::Engine::Current().CreateObject(name)->AddComponent<T>();
}
}  // namespace

void BuildPersistentManagers() {
    engine::HookBatch batch;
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
    EnsureSaveProblemNotice();
}
