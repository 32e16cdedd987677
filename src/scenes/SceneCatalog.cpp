/*
 * Fills the engine's table of scenes: TestScene is entered here with its builder, and the other
 * scenes through their own register functions.
 */
#include "scenes/SceneCatalog.h"

#include "engine/core/Engine.h"
#include "scenes/BreakFastResScene.h"
#include "scenes/GameShopScene.h"
#include "scenes/BurgerShopResScene.h"
#include "scenes/ChristmasTableResScene.h"
#include "scenes/SeaFoodResScene.h"
#include "scenes/DonutShopResScene.h"
#include "scenes/EventMapScene.h"
#include "scenes/ShellScenes.h"
#include "scenes/TestScene.h"

void RegisterGameScenes(engine::Engine& world) {
    // Takes the builder as a plain function; it is not run here, only stored under the name.
    world.RegisterScene("TestScene", BuildTestScene);
    RegisterShellScenes(world);
    RegisterBreakFastResScene(world);
    RegisterGameShopScene(world);
    RegisterBurgerShopResScene(world);
    RegisterSeaFoodResScene(world);
    RegisterDonutShopResScene(world);
    RegisterEventMapScene(world);
    RegisterChristmasTableResScene(world);
}
