#include "scenes/MapScenes.h"

#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/MapUserInterfaceHandler.h"
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"
#include "progression/TableUnlock.h"
#include "scenes/LevelListPopupBuilder.h"
#include "scenes/LivesDisplay.h"
#include "scenes/MapSceneParts.h"
#include "scenes/MenuWidgets.h"
#include "scenes/PersistentManagers.h"
#include "scenes/SettingsPanel.h"
#include "ui/GameSettingController.h"
#include "ui/InterimLevelPicker.h"

using engine::SceneObject;
using engine::Vec2;
using GCC = GameConstentController;
using namespace menuwidgets;

namespace {

const char* const kItalyMap = "Italy_Map";

// The level list the tables open. Until it carries its own way out, it gets
// a close button (and Back) here.
InterimLevelPicker* AddLevelList(SceneObject& canvas, MapUserInterfaceHandler& map) {
    auto* picker = engine::Engine::Current().CreateObject("LevelPicker")->AddComponent<InterimLevelPicker>();
    engine::Ref<RestLevelsAndKitchenUtensilUpgradeController> list =
        BuildLevelListPopup(canvas, engine::Ref<InterimLevelPicker>(picker));
    map.levelList = list;
    RestLevelsAndKitchenUtensilUpgradeController* controller = list.Get();
    if (!controller) return picker;
    SceneObject& popUp = controller->Object();
    if (!popUp.Find("CloseButton")) {
        const Vec2 corner{popUp.size.x / 2.0f - 50.0f, popUp.size.y / 2.0f - 50.0f};
        engine::Button* close = SpriteButton("CloseButton", &popUp, corner, Vec2{96.0f, 96.0f}, "popup/button_close");
        close->AddPersistentListener(controller, &RestLevelsAndKitchenUtensilUpgradeController::Close);
        KeyShortcut(*close, engine::InputAction::Back);
    }
    return picker;
}

// Lives and their popup, the settings and the way back to the main menu:
// the same on every map.
void AddShell(SceneObject& canvas, InterimLevelPicker* picker) {
    LivesDisplay lives = BuildLivesDisplay(canvas, Vec2{-470.0f, 455.0f});
    if (picker) picker->livesPopUp = lives.popUp;
    if (SceneObject* popUp = lives.popUp) popUp->SetAsLastSibling();

    engine::Button* settingsButton =
        SpriteButton("SettingsButton", &canvas, Vec2{860.0f, 460.0f}, Vec2{120.0f, 120.0f}, "menu/button_round");
    Picture("Icon", &settingsButton->Object(), Vec2{0.0f, 3.0f}, Vec2{76.0f, 76.0f}, "menu/icon_settings");
    SettingsPanel panel = BuildSettingsPanel(canvas);
    engine::Ref<GameSettingController> settings(panel.controller);
    engine::Ref<SceneObject> dialogue(panel.settingsDialogue);
    settingsButton->AddListener([settings, dialogue] {
        if (auto* controller = settings.Get()) controller->DisplaySettingSubMenu(dialogue.Get());
    });
}

MapUserInterfaceHandler* MakeHandler(const std::string& mapName) {
    BuildPersistentManagers();  // when the map is the first scene of the run
    auto* map = engine::Engine::Current().CreateObject("Map")->AddComponent<MapUserInterfaceHandler>();
    map->selectedMapName = mapName;
    map->totalMapKey = TableUnlock::FirstMapRequiredKeys().back();
    map->restUnlockReqKey = TableUnlock::FirstMapRequiredKeys();
    return map;
}

void Finish(SceneObject& canvas, MapUserInterfaceHandler& map) {
    mapparts::BuildCelebration(canvas, map);
    map.toastHost = engine::Ref<SceneObject>(&canvas);
    map.UpdateTables();
    // ---- Attach here: the start-up popup queue (PopUpShowingManager, which
    // then sets map.animateWonLevelOnStart = false and plays the won-level
    // animation itself) and the reward flights to map.coinCounter,
    // map.gemCounter and map.piggyBank (MapUserInterfaceHandler::PlayRewardFlight).
}

}  // namespace

void BuildHometownMapScene(engine::Scene&) {
    MapUserInterfaceHandler* map = MakeHandler(GCC::mapOneName);
    map->upcomingMapName = kItalyMap;
    map->tableScenes = GCC::firstMapTableSceneNames;

    SceneObject* canvas = Canvas();
    mapparts::TownLook look;
    look.townSprite = "map/hometown_town";
    look.buildingOpen = {"map/breakfast_open", "map/burger_open", "map/donut_open", "map/seafood_open"};
    look.buildingLocked = {"map/breakfast_locked", "map/burger_locked", "map/donut_locked", "map/seafood_locked"};
    look.tableNames = {"Breakfast House", "Burger Shop", "Donut Shop", "Seafood Restaurant"};
    look.places = {Vec2{-900.0f, -140.0f}, Vec2{-280.0f, 60.0f}, Vec2{350.0f, -200.0f}, Vec2{950.0f, 60.0f}};
    mapparts::BuildTown(*canvas, *map, look);
    mapparts::BuildMapHud(*canvas, *map);
    mapparts::BuildMapDialogues(*canvas, *map);
    mapparts::BuildBakery(*canvas, *map, Vec2{-250.0f, -320.0f});
    InterimLevelPicker* picker = AddLevelList(*canvas, *map);
    AddShell(*canvas, picker);
    Finish(*canvas, *map);
    mapparts::BuildMapTutorial(*canvas, *map);
}

void BuildItalyMapScene(engine::Scene&) {
    MapUserInterfaceHandler* map = MakeHandler(kItalyMap);
    map->lastMapName = GCC::mapOneName;
    map->showCongratulationsPopup = true;
    map->tablesComingSoon = true;
    map->tableScenes = {"", "", "", ""};

    SceneObject* canvas = Canvas();
    mapparts::TownLook look;
    look.townSprite = "map/italy_town";
    look.buildingOpen = std::vector<std::string>(4, "map/plot_soon");
    look.buildingLocked = look.buildingOpen;
    look.tableNames = {"Pizzeria", "Pasta House", "Gelato Bar", "Trattoria"};
    look.places = {Vec2{-850.0f, 60.0f}, Vec2{-250.0f, -170.0f}, Vec2{380.0f, 60.0f}, Vec2{980.0f, -160.0f}};
    mapparts::BuildTown(*canvas, *map, look);
    mapparts::BuildMapHud(*canvas, *map);
    mapparts::BuildMapDialogues(*canvas, *map);
    AddShell(*canvas, nullptr);
    Finish(*canvas, *map);
}

void RegisterMapScenes(engine::Engine& world) {
    world.RegisterScene(GCC::mapOneName, BuildHometownMapScene);
    world.RegisterScene(kItalyMap, BuildItalyMapScene);
}
