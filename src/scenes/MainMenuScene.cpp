#include "scenes/MainMenuScene.h"

#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SettingsPanel.h"
#include "ui/GameSettingController.h"
#include "ui/MainMenu.h"
#include "ui/Menu.h"

using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

void BuildMainMenuScene(engine::Scene&) {
    engine::Engine& world = engine::Engine::Current();
    SceneObject* menuObject = world.CreateObject("MainMenu");
    auto* mainMenu = menuObject->AddComponent<MainMenu>();
    auto* menu = menuObject->AddComponent<Menu>();

    SceneObject* canvas = Canvas();
    Picture("Background", canvas, Vec2{0.0f, 0.0f}, Vec2{1920.0f, 1080.0f}, "menu/background");
    engine::Image* logo = Picture("Logo", canvas, Vec2{0.0f, 250.0f}, Vec2{900.0f, 260.0f}, "menu/logo");
    // On the logo's banner.
    engine::Text* title =
        PhraseLabel("Title", &logo->Object(), Vec2{0.0f, -30.0f}, Vec2{760.0f, 140.0f}, "Short Order", 96.0f, true);
    title->color = engine::Color::White();
    title->outline = true;

    engine::Button* play =
        SpriteButton("PlayButton", canvas, Vec2{0.0f, -90.0f}, Vec2{460.0f, 150.0f}, "menu/button_play", "Play");
    play->AddPersistentListener(mainMenu, &MainMenu::ClickPlayButton);

    engine::Button* settingsButton =
        SpriteButton("SettingsButton", canvas, Vec2{-90.0f, -290.0f}, Vec2{130.0f, 130.0f}, "menu/button_round");
    Picture("Icon", &settingsButton->Object(), Vec2{0.0f, 3.0f}, Vec2{80.0f, 80.0f}, "menu/icon_settings");
    engine::Button* quit =
        SpriteButton("QuitButton", canvas, Vec2{90.0f, -290.0f}, Vec2{130.0f, 130.0f}, "menu/button_round");
    Picture("Icon", &quit->Object(), Vec2{0.0f, 3.0f}, Vec2{80.0f, 80.0f}, "menu/icon_quit");
    quit->AddPersistentListener(menu, &Menu::QuitGame);

    // The panels go last, so they draw over the menu.
    SettingsPanel panel = BuildSettingsPanel(*canvas);
    engine::Ref<GameSettingController> settings(panel.controller);
    engine::Ref<SceneObject> dialogue(panel.settingsDialogue);
    settingsButton->AddListener([settings, dialogue] {
        if (auto* controller = settings.Get()) controller->DisplaySettingSubMenu(dialogue.Get());
    });
}

void RegisterMainMenuScene(engine::Engine& world) {
    world.RegisterScene(GameConstentController::MainMenu_, BuildMainMenuScene);
}
