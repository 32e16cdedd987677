#include "scenes/InterimMapScene.h"

#include <algorithm>
#include <string>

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
#include "scenes/MapPopUpQueue.h"
#include "progression/MapPopUpStandIn.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SettingsPanel.h"
#include "ui/GameSettingController.h"
#include "ui/InterimLevelPicker.h"

using engine::SceneObject;
using engine::Vec2;
using GCC = GameConstentController;
using namespace menuwidgets;

void BuildInterimMapScene(engine::Scene&) {
    engine::Engine& world = engine::Engine::Current();
    auto* picker = world.CreateObject("Map")->AddComponent<InterimLevelPicker>();
    engine::Ref<InterimLevelPicker> pickerRef(picker);

    SceneObject* canvas = Canvas();
    Picture("Background", canvas, Vec2{0.0f, 0.0f}, Vec2{1920.0f, 1080.0f}, "menu/map_background");
    engine::Text* town = PhraseLabel("Title", canvas, Vec2{0.0f, 460.0f}, Vec2{1200.0f, 110.0f}, "Hometown", 80.0f, true);
    town->color = engine::Color::White();
    town->outline = true;

    // The level list of the breakfast house, open on this stand-in map.
    engine::Ref<RestLevelsAndKitchenUtensilUpgradeController> levelList = BuildLevelListPopup(*canvas, pickerRef);
    if (auto* controller = levelList.Get()) controller->OpenTable(LevelLibrary::TableNoOfScene(picker->tableScene));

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

    // The start-up popups and the reward counters with their flying icons.
    RewardFlights* flights = BuildRewardFlights(*canvas, BuildCurrencyCounters(*canvas, Vec2{-630.0f, 440.0f}, Vec2{-390.0f, 440.0f}));
    AttachMapPopUpQueue(*canvas, engine::Ref<MapPopUpHost>(BuildMapPopUpStandIn(*canvas, flights)), levelList);

    SettingsPanel panel = BuildSettingsPanel(*canvas);
    engine::Ref<GameSettingController> settings(panel.controller);
    engine::Ref<SceneObject> dialogue(panel.settingsDialogue);
    settingsButton->AddListener([settings, dialogue] {
        if (auto* controller = settings.Get()) controller->DisplaySettingSubMenu(dialogue.Get());
    });
}

// The scene is registered under the same constant that the builder stores as the live map name and
// uses in the level keys.
void RegisterInterimMapScene(engine::Engine& world) {
    world.RegisterScene(GameConstentController::mapOneName, BuildInterimMapScene);
}
