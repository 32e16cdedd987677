/*
 * Hands one engine to each shell scene's own registration function, the loading scene first.
 */
#include "scenes/ShellScenes.h"

#include "scenes/InterimMapScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainMenuScene.h"

void RegisterShellScenes(engine::Engine& world) {
    RegisterLoadingScene(world);
    RegisterMainMenuScene(world);
    RegisterInterimMapScene(world);
}
