#include "scenes/MapScenes.h"

#include <utility>

#include "daily/DailyBonusManager.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/MapUserInterfaceHandler.h"
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"
#include "progression/TableUnlock.h"
#include "boosters/GameBoostUserInterfaceController.h"
#include "scenes/AchievementsPanel.h"
#include "scenes/BoosterBar.h"
#include "scenes/DailyBonusPanel.h"
#include "scenes/DailyTasksPanel.h"
#include "scenes/LevelListPopupBuilder.h"
#include "scenes/LivesDisplay.h"
#include "scenes/MapOffers.h"
#include "scenes/MapSceneParts.h"
#include "scenes/MenuWidgets.h"
#include "scenes/PersistentManagers.h"
#include "scenes/PositivityPanel.h"
#include "scenes/SettingsPanel.h"
#include "ui/GameSettingController.h"
#include "ui/InterimLevelPicker.h"

using engine::SceneObject;
using engine::Vec2;
using GCC = GameConstentController;
using namespace menuwidgets;

namespace {

const char* const kItalyMap = "Italy_Map";

// The level list the tables open (it carries its own close button, which
// Back presses too).
InterimLevelPicker* AddLevelList(SceneObject& canvas, MapUserInterfaceHandler& map) {
    auto* picker = engine::Engine::Current().CreateObject("LevelPicker")->AddComponent<InterimLevelPicker>();
    map.levelList = BuildLevelListPopup(canvas, engine::Ref<InterimLevelPicker>(picker));
    if (SceneObject* list = canvas.Find("LevelList"); list && map.levelList.Get())
        BuildPrizeChest(canvas, *list, *map.levelList.Get());
    // The boosters to switch on for the level, under its details.
    if (SceneObject* list = canvas.Find("LevelList")) {
        if (auto* boosters = BuildBoosterSelectionPanel(*list, Vec2{560.0f, -300.0f})) {
            // Drawn at 0.7 beside the list: its title and stock counts are
            // made larger, so they still read at the game's smallest size.
            constexpr float kScale = 0.7f;
            boosters->Object().localScale = Vec2{kScale, kScale};
            if (auto* title = boosters->Object().Find("Title")) {
                if (auto* text = title->GetComponent<engine::Text>()) text->fontSize = 46.0f;
            }
            if (SceneObject* row = boosters->Object().Find("Boosters/Row")) {
                for (const auto& button : row->Children()) {
                    SceneObject* count = button->Find("Badge/Count");
                    if (auto* text = count ? count->GetComponent<engine::Text>() : nullptr) {
                        text->fontSize = 44.0f;
                        count->size = Vec2{64.0f, 60.0f};
                    }
                }
            }
            // Its lock messages show at full size, under the panel.
            if (SceneObject* toasts = boosters->Object().Find("Boosters/ToastPoint")) {
                toasts->SetParent(&canvas);
                toasts->localScale = Vec2{1.0f, 1.0f};
                toasts->localPosition = Vec2{560.0f, -420.0f};
            }
            // Its purchase popup covers the whole, unscaled screen.
            if (SceneObject* purchase = boosters->Object().Find("Boosters/PurchaseLayer")) {
                purchase->SetParent(&canvas);
                purchase->localScale = Vec2{1.0f, 1.0f};
                purchase->localPosition = Vec2{0.0f, 0.0f};
            }
        }
    }
    return picker;
}

// The round buttons of the daily bonus and the day-to-day tasks at the left
// edge, under the piggy bank; drawn with the map, under its dialogues.
struct DailyButtons {
    engine::Button* bonus = nullptr;
    engine::Button* tasks = nullptr;
    engine::Button* positivity = nullptr;
    engine::Button* goals = nullptr;
};

DailyButtons AddDailyButtons(SceneObject& canvas) {
    DailyButtons buttons;
    buttons.bonus =
        SpriteButton("DailyBonusButton", &canvas, Vec2{-860.0f, -60.0f}, Vec2{120.0f, 120.0f}, "menu/button_round");
    Picture("Icon", &buttons.bonus->Object(), Vec2{0.0f, 3.0f}, Vec2{80.0f, 80.0f}, "daily/icon_bonus");
    buttons.tasks =
        SpriteButton("DailyTasksButton", &canvas, Vec2{-860.0f, -210.0f}, Vec2{120.0f, 120.0f}, "menu/button_round");
    Picture("Icon", &buttons.tasks->Object(), Vec2{0.0f, 3.0f}, Vec2{80.0f, 80.0f}, "daily/icon_tasks");
    buttons.positivity =
        SpriteButton("PositivityButton", &canvas, Vec2{600.0f, 460.0f}, Vec2{110.0f, 110.0f}, "menu/button_round");
    Picture("Icon", &buttons.positivity->Object(), Vec2{0.0f, 3.0f}, Vec2{80.0f, 80.0f}, "positivity/icon");
    buttons.goals =
        SpriteButton("AchievementsButton", &canvas, Vec2{730.0f, 460.0f}, Vec2{110.0f, 110.0f}, "menu/button_round");
    Picture("Icon", &buttons.goals->Object(), Vec2{0.0f, 3.0f}, Vec2{80.0f, 80.0f}, "achievements/icon");
    return buttons;
}

// Their panels, over the map and its dialogues; the daily bonus also opens
// from the start-up popups.
engine::Ref<DailyBonusManager> AddDailyPanels(SceneObject& canvas, const DailyButtons& buttons) {
    engine::Ref<DailyBonusManager> bonus = BuildDailyBonusPanel(canvas, buttons.bonus);
    BuildDailyTasksPanel(canvas, buttons.tasks);
    BuildPositivityPanel(canvas, buttons.positivity);
    BuildAchievementsPanel(canvas, buttons.goals);
    return bonus;
}

// Lives and their popup, the settings and the way back to the main menu:
// the same on every map.
void AddShell(SceneObject& canvas, InterimLevelPicker* picker, MapUserInterfaceHandler& map) {
    LivesDisplay lives = BuildLivesDisplay(canvas, Vec2{-470.0f, 455.0f});
    if (picker) picker->livesPopUp = lives.popUp;
    // The level list's play button opens it when no life is left.
    if (auto* list = map.levelList.Get()) list->energyPopUp = engine::Ref<SceneObject>(lives.popUp);
    if (SceneObject* popUp = lives.popUp) popUp->SetAsLastSibling();

    engine::Button* settingsButton =
        SpriteButton("SettingsButton", &canvas, Vec2{860.0f, 460.0f}, Vec2{120.0f, 120.0f}, "menu/button_round");
    Picture("Icon", &settingsButton->Object(), Vec2{0.0f, 3.0f}, Vec2{76.0f, 76.0f}, "menu/icon_settings");
    // The lives counter and the settings button belong to the map's top bar:
    // under the dim of its dialogues and of the level list.
    if (SceneObject* backdrop = canvas.Find("MapBackdrop")) {
        const int under = backdrop->SiblingIndex();
        settingsButton->Object().SetSiblingIndex(under);
        if (SceneObject* counter = canvas.Find("Lives")) counter->SetSiblingIndex(under);
    }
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

void Finish(SceneObject& canvas, MapUserInterfaceHandler& map, engine::Ref<DailyBonusManager> dailyBonus) {
    mapparts::BuildMapRewards(canvas, map);
    mapparts::BuildCelebration(canvas, map);
    mapparts::BuildPiggyPurchase(canvas, map);
    mapparts::BuildMapOffers(canvas, map);
    map.toastHost = engine::Ref<SceneObject>(&canvas);
    map.UpdateTables();
    // The day's popups: the daily bonus, the offers, the piggy bank and the
    // level list, one after another.
    mapparts::AttachMapStartUpPopUps(canvas, map, std::move(dailyBonus));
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
    const DailyButtons daily = AddDailyButtons(*canvas);
    mapparts::BuildMapDialogues(*canvas, *map);
    mapparts::BuildBakery(*canvas, *map, Vec2{-250.0f, -320.0f});
    InterimLevelPicker* picker = AddLevelList(*canvas, *map);
    engine::Ref<DailyBonusManager> bonus = AddDailyPanels(*canvas, daily);
    AddShell(*canvas, picker, *map);
    Finish(*canvas, *map, bonus);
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
    const DailyButtons daily = AddDailyButtons(*canvas);
    mapparts::BuildMapDialogues(*canvas, *map);
    engine::Ref<DailyBonusManager> bonus = AddDailyPanels(*canvas, daily);
    AddShell(*canvas, nullptr, *map);
    Finish(*canvas, *map, bonus);
}

void RegisterMapScenes(engine::Engine& world) {
    world.RegisterScene(GCC::mapOneName, BuildHometownMapScene);
    world.RegisterScene(kItalyMap, BuildItalyMapScene);
}
