#include "scenes/PersistentManagers.h"

#include <filesystem>
#include <string>

#include "ads/AdsManager.h"
#include "audio/MusicAndSoundsController.h"
#include "boosters/GameBoosterController.h"
#include "cloud/CloudSync.h"
#include "cloud/ContentBundleManager.h"
#include "economy/GameBusinessModel.h"
#include "events/AnalyticsManager.h"
#include "feedback/PoolManager.h"
#include "motion/GetClaimObjectAndMove.h"
#include "engine/ui/Image.h"
#include "energy/GameLivesController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DataFolder.h"
#include "level/LevelLibrary.h"
#include "persistence/GameProgressSavor.h"
#include "persistence/GetSaveOldProgress.h"
#include "persistence/SaveProblemNotice.h"
#include "scenes/CommandLineStart.h"
#include "scenes/TestStorePanelBuilder.h"
#include "store/GamePurchaser.h"
#include "store/LocalTestStore.h"
#include "store/TestStorePanel.h"
#include "ui/MainMenu.h"

namespace {
// One line at the bottom of the screen while saving fails; it lives under
// the progress store's object, which survives every scene.
void AddSaveProblemNotice(engine::SceneObject* store) {
    engine::SceneObject* object = engine::Engine::Current().CreateObject("SaveProblemNotice", store);
    object->localPosition = {0.0f, -engine::Engine::kCanvasHeight / 2.0f + 34.0f};
    object->size = {1400.0f, 48.0f};
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize = 32.0f;
    text->bold = true;
    text->color = engine::Color::FromHex("#FFFFFF");
    text->outline = true;
    object->AddComponent<SaveProblemNotice>()->line = text;
}

// The template of the pool's reward icons: a picture that flies.
void AddRewardIcon(engine::SceneObject* pool) {
    engine::SceneObject* icon = engine::Engine::Current().CreateObject("RewardIcon", pool);
    icon->size = {72.0f, 72.0f};
    icon->AddComponent<engine::Image>()->sprite = "hud/icon_coins";
    icon->AddComponent<GetClaimObjectAndMove>();
    icon->SetActive(false);
    pool->GetComponent<PoolManager>()->claimObject = engine::Ref<engine::SceneObject>(icon);
}

// The object made for the manager, or null when it exists already.
template <class T>
engine::SceneObject* Ensure(T* instance, const char* name) {
    if (instance != nullptr) return nullptr;
    engine::SceneObject* object = engine::Engine::Current().CreateObject(name);
    object->AddComponent<T>();
    return object;
}
// The desktop build sells through the local test store: its switches come
// from its settings file and the command line, its question from a panel
// under the purchase manager.
void UseLocalTestStore(engine::SceneObject& purchases) {
    TestStoreSettings settings = TestStoreSettings::Load();
    if (TestStoreSettings::commandLine) settings.Add(*TestStoreSettings::commandLine);
    auto store = std::make_unique<LocalTestStore>(settings);
    TestStorePanel* panel = BuildTestStorePanel(purchases);
    store->UseConfirmation(engine::Ref<engine::Component>(panel), panel);
    purchases.GetComponent<GamePurchaser>()->UseService(std::move(store));
}
}  // namespace

void BuildPersistentManagers(ProgressRead read) {
    engine::HookBatch batch;
    // The first scene of a run, whichever it is (the loading screen, or a
    // level started from the command line), speaks the player's language
    // from its first frame.
    if (GameProgressSavor::instance == nullptr) MainMenu::ApplySavedLanguage();
    engine::SceneObject* store = Ensure<GameProgressSavor>(GameProgressSavor::instance, "GameProgressSavor");
    if (store) AddSaveProblemNotice(store);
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
    if (engine::SceneObject* purchases = Ensure<GamePurchaser>(GamePurchaser::Instance, "GamePurchaser"))
        UseLocalTestStore(*purchases);
    if (engine::SceneObject* pool = Ensure<PoolManager>(PoolManager::instance, "PoolManager")) AddRewardIcon(pool);
    // Game events go to the analytics file in the data folder, once per run.
    if (!AnalyticsManager::Installed()) AnalyticsManager::Install();
    Ensure<CloudSync>(CloudSync::instance, "CloudSync");
    Ensure<ContentBundleManager>(ContentBundleManager::contentBundleInstance, "ContentBundleManager");
    // Made last, so the managers have claimed their instances when it runs.
    if (store && read == ProgressRead::AtOnce)
        engine::Engine::Current().CreateObject("CommandLineStart")->AddComponent<CommandLineStart>();
}
