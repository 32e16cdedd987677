/*
 * Builds the loading screen and registers it under its scene name. The builder makes the
 * persistent managers first, then the picture with its title and rising steam, and last a progress
 * bar that it hands to the GameSceneLoadingManager together with the two waiting times.
 */
#include "scenes/LoadingScene.h"

#include <string>

#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/MenuWidgets.h"
#include "scenes/PersistentManagers.h"
#include "ui/GameSceneLoadingManager.h"
#include "ui/MenuAmbience.h"

using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

void BuildLoadingScene(engine::Scene&) {
    engine::Engine& world = engine::Engine::Current();
    // The managers first, so they exist before any screen asks for them.
    BuildPersistentManagers(ProgressRead::AtEndOfFirstFrame);

    SceneObject* canvas = Canvas();
    Picture("Background", canvas, Vec2{0.0f, 0.0f}, Vec2{1920.0f, 1080.0f}, "menu/loading_background");
    // Steam rises from the big cup while the player waits.
    const float wisps[][2] = {{95.0f, 0.0f}, {145.0f, 0.5f}};
    int i = 0;
    for (const auto& wisp : wisps) {
        engine::Image* steam =
            Picture("Steam" + std::to_string(++i), canvas, Vec2{wisp[0], 205.0f}, Vec2{40.0f, 70.0f}, "menu/steam");
        // The scale enlarges the 40 by 70 picture to 60 by 105.
        steam->Object().localScale = Vec2{1.5f, 1.5f};
        auto* puff = steam->Object().AddComponent<SteamPuff>();
        // The second number of each pair is the phase: 0 and 0.5 keep the two wisps from rising in
        // step.
        puff->phase = wisp[1];
        puff->height = 90.0f;
    }
    engine::Text* title = PhraseLabel("Title", canvas, Vec2{0.0f, 400.0f}, Vec2{1400.0f, 140.0f}, "Short Order", 110.0f, true);
    title->color = engine::Color::White();
    title->outline = true;
    PhraseLabel("LoadingText", canvas, Vec2{0.0f, -320.0f}, Vec2{900.0f, 80.0f}, "Loading...", 48.0f, true);

    engine::Image* back = Picture("ProgressBar", canvas, Vec2{0.0f, -410.0f}, Vec2{900.0f, 64.0f}, "menu/progress_back");
    engine::Image* fill = Picture("Fill", &back->Object(), Vec2{0.0f, 0.0f}, Vec2{900.0f, 64.0f}, "menu/progress_fill");
    fill->fillMethod = engine::FillMethod::Horizontal;
    // Starts empty, so no full bar flashes up before the loading manager first sets it.
    fill->fillAmount = 0.0f;
    auto* bar = back->Object().AddComponent<engine::Slider>();
    // The slider only displays progress; the player must not be able to drag it.
    bar->interactable = false;
    bar->fillImage = fill;

    auto* manager = world.CreateObject("LoadingManager")->AddComponent<GameSceneLoadingManager>();
    // The bar has to be built before this point, because the manager is given a pointer to it.
    manager->progressBar = bar;
    // The first start shows the title a while; a change of screen later on
    // only needs the moment it takes to load.
    manager->delayTime = 3.0f;
    manager->sceneChangeDelayTime = 1.0f;
}

void RegisterLoadingScene(engine::Engine& world) {
    world.RegisterScene(GameConstentController::loadingSceneName, BuildLoadingScene);
}
