/*
 * Fills a restaurant setup with the Christmas colours, sprites and two builder callbacks, then
 * passes it to the shared restaurant builder.
 */
#include "scenes/ChristmasTableResScene.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "scenes/ChristmasKitchen.h"
#include "scenes/RestaurantScene.h"
#include "tutorials/EvenTRestaurantTutorial.h"

namespace {
// Serves both as the registration key and as the setup's scene name, so the two cannot drift
// apart.
const char* const kSceneName = "ChristmasTableRes";
}  // namespace

void BuildChristmasTableResScene(engine::Scene& scene) {
    RestaurantSceneSetup setup;
    setup.sceneName = kSceneName;
    // A winter dining room: cool white walls, a snowy window, a warm plank
    // floor and a red-brown counter.
    setup.wall = "#F3F7FB";
    setup.window = "#CFE8F7";
    setup.floor = "#C98F5E";
    setup.counterTop = "#8E3B2E";
    setup.counterEdge = "#6B2A20";
    setup.backgroundSprite = "christmas/room";
    setup.counterSprite = "christmas/counter";
    // The ChristmasKitchen that comes back is dropped: this scene needs none of the station
    // pointers once the counter is built.
    setup.buildKitchen = [](engine::SceneObject& canvas, UserController* customers) {
        BuildChristmasKitchen(canvas, customers);
    };
    setup.buildGuidance = [](engine::SceneObject& canvas, GamingInterfaceController&) {
        canvas.AddComponent<EvenTRestaurantTutorial>();
    };
    BuildRestaurantScene(scene, setup);
}

void RegisterChristmasTableResScene(engine::Engine& world) {
    world.RegisterScene(kSceneName, BuildChristmasTableResScene);
}
