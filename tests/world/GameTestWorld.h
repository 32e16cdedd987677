#pragma once
// One test world for the game's tests: on top of the engine's world, every
// process-wide value of the game (play state, names and flags, event
// subscriptions, ad façade, booster switches, tutorial and level flags) goes
// back to its start value before and after each test, and a test that leaves
// a manager's `instance` set fails.
#include "support/EngineTestWorld.h"

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "audio/MusicAndSoundsController.h"
#include "boosters/GameBoosterController.h"
#include "boosters/GameBoosterUserInterFaceController.h"
#include "cloud/CloudFolderChoice.h"
#include "cloud/CloudSync.h"
#include "cloud/ContentBundleManager.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "energy/GameLivesController.h"
#include "events/AnalyticsManager.h"
#include "events/EngineAnalyticsManager.h"
#include "events/GameEventController.h"
#include "feedback/PoolManager.h"
#include "feedback/ToastManager.h"
#include "kitchen/GameStoveController.h"
#include "motion/PanelAnimation.h"
#include "kitchen/ItemTreshController.h"
#include "kitchen/PlateController.h"
#include "kitchen/RedyMadeServeItemControler.h"
#include "kitchen/RestaurantController.h"
#include "kitchen/RestaurantTutorials.h"
#include "kitchen/ServingItemsController.h"
#include "kitchen/restaurants/breakfast/Restauarant1ServingItemsController.h"
#include "level/GamingInterfaceController.h"
#include "level/MoreTimeAndMoreUserInterfaceController.h"
#include "level/UserController.h"
#include "level/UserTutorialLink.h"
#include "persistence/GameProgressSavor.h"
#include "progression/PopUpShowingManager.h"
#include "scenes/CommandLineStart.h"
#include "persistence/GetSaveOldProgress.h"
#include "progression/MapUserInterfaceHandler.h"
#include "events/PurchaseGrantEvent.h"
#include "daily/DailyProgress.h"
#include "store/GamePurchaser.h"
#include "store/TestStoreSettings.h"
#include "ui/MainMenu.h"
#include "ui/PlayFab_MainMenuUI.h"
#include "progression/EventRewardManager.h"
#include "progression/LevelAndItemUpgradeManagerOfEvent.h"

namespace testsupport {

inline void ResetGameWorld() {
    ResetEngineWorld();
    GameEventController::ClearAllSubscriptions();
    GameConstentController::ResetForTests();
    AdsManager::ResetForTests();
    GameBoosterController::ResetForTests();
    GamingInterfaceController::afterGameStop = false;
    GamingInterfaceController::afterStageFialed = false;
    GamingInterfaceController::afterStagCompletes = false;
    MainMenu::isDebugBuild = false;
    LevelAndItemUpgradeManagerOfEvent::developerEventLevelSkip = false;
    PurchaseGrantEvent::Reset();
    GamePurchaser::m_StoreController = GamePurchaser::m_StoreExtensionProvider = nullptr;
    GamePurchaser::afterGrantSavedForTests = nullptr;
    daily::betweenGrantAndMarkForTests = nullptr;
    daily::afterGrantSavedForTests = nullptr;
    TestStoreSettings::commandLine = nullptr;
    AnalyticsManager::Uninstall();
    EngineAnalyticsManager::ResetForTests();
    CloudFolderChoice::ResetForTests();
    GameProgressSavor::onSaved = nullptr;
    CommandLineStart::ResetForTests();
    PlayFab_MainMenuUI::facebookDataLoadCalled.Clear();
    PlayFab_MainMenuUI::callWarningDialogue.Clear();
    PanelAnimation::instance = nullptr;
}

// The managers and scene components that keep a static `instance`; each
// gives it up when it is destroyed, so one still set after a test means the
// test left its engine or store alive.
inline std::vector<std::string> InstancesLeft() {
    std::vector<std::string> left;
    auto check = [&](const void* instance, const char* name) {
        if (instance) left.push_back(name);
    };
    check(RestaurantController::instance, "RestaurantController");
    check(ServingItemsController::Instance, "ServingItemsController");
    check(GameStoveController::instance, "GameStoveController");
    check(PlateController::Instance, "PlateController");
    check(ItemTreshController::instance, "ItemTreshController");
    check(RestaurantTutorials::instance, "RestaurantTutorials");
    check(RedyMadeServeItemControler::Instance, "RedyMadeServeItemControler");
    check(Restauarant1ServingItemsController::InstanceRestauarant1, "Restauarant1ServingItemsController");
    check(MoreTimeAndMoreUserInterfaceController::instance, "MoreTimeAndMoreUserInterfaceController");
    check(UserController::instance, "UserController");
    check(GamingInterfaceController::instance, "GamingInterfaceController");
    check(GameLivesController::instance, "GameLivesController");
    check(GetSaveOldProgress::Instance, "GetSaveOldProgress");
    check(GameProgressSavor::instance, "GameProgressSavor");
    check(MusicAndSoundsController::instance, "MusicAndSoundsController");
    check(GameBusinessModel::instance, "GameBusinessModel");
    check(GameBoosterUserInterFaceController::instance, "GameBoosterUserInterFaceController");
    check(GameBoosterController::instance, "GameBoosterController");
    check(MapUserInterfaceHandler::instance, "MapUserInterfaceHandler");
    check(GamePurchaser::Instance, "GamePurchaser");
    check(PoolManager::instance, "PoolManager");
    check(ToastManager::Instance, "ToastManager");
    check(PopUpShowingManager::Instance, "PopUpShowingManager");
    check(CloudSync::instance, "CloudSync");
    check(ContentBundleManager::contentBundleInstance, "ContentBundleManager");
    check(PlayFab_MainMenuUI::Instance, "PlayFab_MainMenuUI");
    check(LevelAndItemUpgradeManagerOfEvent::instance, "LevelAndItemUpgradeManagerOfEvent");
    check(EventRewardManager::instance, "EventRewardManager");
    check(PanelAnimation::instance, "PanelAnimation");
    return left;
}

inline void ExpectNothingLeft() {
    ExpectNoEngineLeft();
    for (const std::string& name : InstancesLeft()) ADD_FAILURE() << "a test left " << name << "::instance set";
}

// The base of every game fixture: the world is reset when the fixture is made
// (before SetUp) and checked and reset again when it is gone (after TearDown
// and the fixture's own members, its engine among them).
class GameTestWorld : public ::testing::Test {
protected:
    GameTestWorld() { ResetGameWorld(); }
    ~GameTestWorld() override {
        ExpectNothingLeft();
        ResetGameWorld();
    }
};

}  // namespace testsupport
