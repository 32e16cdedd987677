/*
 * Builds the title screen and registers it under its scene name. An object outside the canvas
 * carries the MainMenu and Menu components, and the buttons call into them or into the controller
 * of the settings panel. Settings and Quit both open their popup through that one controller, so
 * the settings panel must be built before either listener is made. Children made later draw over
 * earlier ones, which fixes the order: background, clouds and steam, buttons, then the panels.
 */
#include "scenes/MainMenuScene.h"

#include <string>

#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/CloudPanels.h"
#include "scenes/MenuWidgets.h"
#include "scenes/QuitConfirmation.h"
#include "scenes/SettingsPanel.h"
#include "ui/GameSettingController.h"
#include "ui/ImageAnimation.h"
#include "ui/MainMenu.h"
#include "ui/MenuAmbience.h"
#include "ui/Menu.h"

using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

namespace {

// Clouds drifting over the sky above the awning, at their own speeds.
void Clouds(SceneObject* canvas) {
    struct Cloud {
        float x, y, scale, speed;
    };
    const Cloud clouds[] = {{-700.0f, 420.0f, 1.0f, 18.0f}, {-20.0f, 370.0f, 0.8f, 12.0f}, {560.0f, 450.0f, 1.3f, 24.0f}};
    int i = 0;
    for (const Cloud& c : clouds) {
        engine::Image* cloud =
            Picture("Cloud" + std::to_string(++i), canvas, Vec2{c.x, c.y}, Vec2{240.0f, 110.0f}, "menu/cloud");
        cloud->Object().localScale = Vec2{c.scale, c.scale};
        auto* drift = cloud->Object().AddComponent<CloudDrift>();
        drift->speed = c.speed;
        // The edges lie far enough out that a cloud is wholly off the 1920 wide screen when it
        // reaches one. At scale 1 the left edge is -1120 and half the cloud is 120 wide, so its
        // right side is at -1000, 40 beyond the screen's -960. Both terms grow with the scale: at
        // 1.3 the edge is -1168 and the right side -1012.
        drift->leftEdge = -960.0f - 160.0f * c.scale;
        drift->rightEdge = 960.0f + 160.0f * c.scale;
    }
}

// Wisps of steam rising from the coffee cup and the crepe on the counter.
void Steam(SceneObject* canvas) {
    struct Wisp {
        float x, y, phase;
    };
    const Wisp wisps[] = {{685.0f, -150.0f, 0.0f}, {715.0f, -150.0f, 0.5f},     {-740.0f, -200.0f, 0.25f},
                          {-700.0f, -195.0f, 0.6f}, {-660.0f, -200.0f, 0.85f}};
    int i = 0;
    for (const Wisp& w : wisps) {
        engine::Image* wisp = Picture("Steam" + std::to_string(++i), canvas, Vec2{w.x, w.y}, Vec2{40.0f, 70.0f}, "menu/steam");
        // Different phases keep neighbouring wisps out of step; the other SteamPuff settings stay
        // at their defaults.
        wisp->Object().AddComponent<SteamPuff>()->phase = w.phase;
    }
}

}  // namespace

void BuildMainMenuScene(engine::Scene&) {
    engine::Engine& world = engine::Engine::Current();
    // Made before the buttons because the Play listener and the quit confirmation need its
    // components.
    SceneObject* menuObject = world.CreateObject("MainMenu");
    auto* mainMenu = menuObject->AddComponent<MainMenu>();
    auto* menu = menuObject->AddComponent<Menu>();

    SceneObject* canvas = Canvas();
    Picture("Background", canvas, Vec2{0.0f, 0.0f}, Vec2{1920.0f, 1080.0f}, "menu/background");
    Clouds(canvas);
    Steam(canvas);
    engine::Image* logo = Picture("Logo", canvas, Vec2{0.0f, 250.0f}, Vec2{900.0f, 260.0f}, "menu/logo");
    // On the logo's banner.
    engine::Text* title =
        PhraseLabel("Title", &logo->Object(), Vec2{0.0f, -30.0f}, Vec2{760.0f, 140.0f}, "Short Order", 96.0f, true);
    title->color = engine::Color::White();
    title->outline = true;

    engine::Button* play =
        SpriteButton("PlayButton", canvas, Vec2{0.0f, -90.0f}, Vec2{460.0f, 150.0f}, "menu/button_play", "Play");
    play->AddPersistentListener(mainMenu, &MainMenu::ClickPlayButton);
    KeyShortcut(*play, engine::InputAction::Submit);
    // Play breathes, so a new player sees where to start.
    auto* pulse = play->Object().AddComponent<ImageAnimation>();
    pulse->scaleFactor = 0.05f;
    pulse->animationDuration = 0.9f;
    pulse->realtime = true;
    pulse->ease = engine::Ease::InOutSine;

    engine::Button* settingsButton =
        SpriteButton("SettingsButton", canvas, Vec2{-90.0f, -290.0f}, Vec2{130.0f, 130.0f}, "menu/button_round");
    Picture("Icon", &settingsButton->Object(), Vec2{0.0f, 3.0f}, Vec2{80.0f, 80.0f}, "menu/icon_settings");
    engine::Button* quit =
        SpriteButton("QuitButton", canvas, Vec2{90.0f, -290.0f}, Vec2{130.0f, 130.0f}, "menu/button_round");
    Picture("Icon", &quit->Object(), Vec2{0.0f, 3.0f}, Vec2{80.0f, 80.0f}, "menu/icon_quit");

    // The panels go last, so they draw over the menu.
    SettingsPanel panel = BuildSettingsPanel(*canvas);
    // The same panel builder can serve other screens, so the track that belongs to this one is set
    // on the controller afterwards.
    panel.controller->screenMusic = GameConstentController::TitleBGSound;
    engine::Ref<GameSettingController> settings(panel.controller);
    engine::Ref<SceneObject> dialogue(panel.settingsDialogue);
    // The handles are resolved at each press, and if the controller no longer exists the press
    // does nothing.
    settingsButton->AddListener([settings, dialogue] {
        if (auto* controller = settings.Get()) controller->DisplaySettingSubMenu(dialogue.Get());
    });
    // Quitting asks first, and Esc (or Android's back button) is the way to
    // ask while no popup is open.
    KeyShortcut(*quit, engine::InputAction::Back);
    // Needs the settings controller and the Menu component, so it comes after both are made.
    engine::Ref<SceneObject> quitDialogue(BuildQuitConfirmation(*canvas, *panel.controller, *menu));
    quit->AddListener([settings, quitDialogue] {
        if (auto* controller = settings.Get()) controller->DisplaySettingSubMenu(quitDialogue.Get());
    });
    // The choice between this device's progress and the cloud copy, over everything.
    BuildCloudPanels(*canvas);
}

void RegisterMainMenuScene(engine::Engine& world) {
    world.RegisterScene(GameConstentController::MainMenu_, BuildMainMenuScene);
}
