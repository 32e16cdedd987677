/*
 * Hands the engine to the loading, main menu and map registrations in turn.
 */
#include "scenes/ShellScenes.h"

#include "scenes/LoadingScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MapScenes.h"

void RegisterShellScenes(engine::Engine& world) {
    RegisterLoadingScene(world);
    RegisterMainMenuScene(world);
    RegisterMapScenes(world);
}
