#include "scenes/SeaFoodResScene.h"

#include "engine/core/Engine.h"
#include "scenes/RestaurantScene.h"
#include "scenes/SeaFoodKitchen.h"

namespace {
const char* const kSceneName = "SeaFoodRes";
}  // namespace

void BuildSeaFoodResScene(engine::Scene& scene) {
    RestaurantSceneSetup setup;
    setup.sceneName = kSceneName;
    // A harbour dining room: sea-blue walls, a porthole window, a plank floor
    // and a dark wooden counter.
    setup.wall = "#DDEFF5";
    setup.window = "#8FD3F0";
    setup.floor = "#D9B48A";
    setup.counterTop = "#7A5A3C";
    setup.counterEdge = "#5C4029";
    setup.backgroundSprite = "seafood/room";
    setup.counterSprite = "seafood/counter";
    setup.buildKitchen = [](engine::SceneObject& canvas, UserController* customers) {
        BuildSeaFoodKitchen(canvas, customers);
    };
    BuildRestaurantScene(scene, setup);
}

void RegisterSeaFoodResScene(engine::Engine& world) { world.RegisterScene(kSceneName, BuildSeaFoodResScene); }
