#include "scenes/InterimMapScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "boosters/GameBoostUserInterfaceController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "level/LevelLibrary.h"
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"
#include "scenes/BoosterBar.h"
#include "scenes/LevelListPopupBuilder.h"
#include "scenes/LivesDisplay.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SettingsPanel.h"
#include "ui/GameSettingController.h"
#include "ui/InterimLevelPicker.h"

using engine::SceneObject;
using engine::Vec2;
using GCC = GameConstentController;
using namespace menuwidgets;

namespace {

// The table buttons of the town, in table order, each with its name.
std::vector<engine::Button*> BuildTableButtons(SceneObject& canvas) {
    SceneObject* town = Node("Tables", &canvas, Vec2{-380.0f, -40.0f}, Vec2{1100.0f, 800.0f});
    const char* names[] = {"Breakfast House", "Burger Shop", "Donut Shop", "Seafood Restaurant"};
    const Vec2 places[] = {{-270.0f, 170.0f}, {270.0f, 170.0f}, {-270.0f, -220.0f}, {270.0f, -220.0f}};
    std::vector<engine::Button*> buttons;
    for (int t = 0; t < 4; ++t) {
        engine::Button* button = SpriteButton("Table" + std::to_string(t + 1), town, places[t], Vec2{300.0f, 260.0f},
                                              "levellist/table" + std::to_string(t + 1) + "_locked");
        engine::Text* name = PhraseLabel("Name", &button->Object(), Vec2{0.0f, -165.0f}, Vec2{500.0f, 60.0f}, names[t], 40.0f, true);
        name->color = engine::Color::White();
        name->outline = true;
        buttons.push_back(button);
    }
    return buttons;
}

}  // namespace

void BuildInterimMapScene(engine::Scene&) {
    engine::Engine& world = engine::Engine::Current();
    auto* picker = world.CreateObject("Map")->AddComponent<InterimLevelPicker>();
    engine::Ref<InterimLevelPicker> pickerRef(picker);

    SceneObject* canvas = Canvas();
    Picture("Background", canvas, Vec2{0.0f, 0.0f}, Vec2{1920.0f, 1080.0f}, "menu/map_background");
    engine::Text* town = PhraseLabel("Title", canvas, Vec2{0.0f, 460.0f}, Vec2{1200.0f, 110.0f}, "Hometown", 80.0f, true);
    town->color = engine::Color::White();
    town->outline = true;

    // Boosters to switch on for the next level.
    if (auto* boosters = BuildBoosterSelectionPanel(*canvas, Vec2{540.0f, -360.0f})) {
        boosters->Object().localScale = Vec2{0.78f, 0.78f};  // beside the level list
    }

    // Lives: the counter, and its popup when a level is chosen without one.
    LivesDisplay lives = BuildLivesDisplay(*canvas, Vec2{560.0f, 440.0f});
    picker->livesPopUp = lives.popUp;

    engine::Button* back =
        SpriteButton("BackButton", canvas, Vec2{-840.0f, 440.0f}, Vec2{130.0f, 130.0f}, "menu/button_round");
    Picture("Icon", &back->Object(), Vec2{0.0f, 3.0f}, Vec2{80.0f, 80.0f}, "menu/icon_back");
    back->AddPersistentListener(picker, &InterimLevelPicker::BackToMainMenu);
    // Esc and Android's back button, while no popup covers the map.
    KeyShortcut(*back, engine::InputAction::Back);

    engine::Button* settingsButton =
        SpriteButton("SettingsButton", canvas, Vec2{840.0f, 440.0f}, Vec2{130.0f, 130.0f}, "menu/button_round");
    Picture("Icon", &settingsButton->Object(), Vec2{0.0f, 3.0f}, Vec2{80.0f, 80.0f}, "menu/icon_settings");

    // The four tables of the town; each opens its level list (or says how
    // many keys it needs). The list draws over the map's buttons.
    std::vector<engine::Button*> tables = BuildTableButtons(*canvas);
    engine::Ref<RestLevelsAndKitchenUtensilUpgradeController> levelList = BuildLevelListPopup(*canvas, pickerRef, tables);
    for (size_t t = 0; t < tables.size(); ++t) {
        tables[t]->AddListener([levelList, t] {
            if (auto* controller = levelList.Get()) controller->OpenTable(static_cast<int>(t) + 1);
        });
    }
    if (auto* controller = levelList.Get()) controller->energyPopUp = engine::Ref<SceneObject>(lives.popUp);

    // The popups draw over everything on the map (and so hear Esc first):
    // the booster purchase over the whole, unscaled screen, then the lives
    // popup, then the settings panels.
    if (SceneObject* purchase = canvas->Find("BoosterPanel/Boosters/PurchaseLayer")) {
        purchase->SetParent(canvas);
        purchase->localScale = Vec2{1.0f, 1.0f};
        purchase->localPosition = Vec2{0.0f, 0.0f};
        // Its gem total beside the lives, clear of the town's name.
        if (SceneObject* gems = purchase->Find("GemTotal")) gems->localPosition = Vec2{-560.0f, 440.0f};
    }
    if (SceneObject* popUp = lives.popUp) popUp->SetAsLastSibling();

    SettingsPanel panel = BuildSettingsPanel(*canvas);
    engine::Ref<GameSettingController> settings(panel.controller);
    engine::Ref<SceneObject> dialogue(panel.settingsDialogue);
    settingsButton->AddListener([settings, dialogue] {
        if (auto* controller = settings.Get()) controller->DisplaySettingSubMenu(dialogue.Get());
    });
}

void RegisterInterimMapScene(engine::Engine& world) {
    world.RegisterScene(GameConstentController::mapOneName, BuildInterimMapScene);
}
