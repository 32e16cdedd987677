#include "scenes/DonutShopResScene.h"

#include "engine/core/Engine.h"
#include "scenes/DonutKitchen.h"
#include "scenes/RestaurantScene.h"

namespace {
const char* const kSceneName = "DonutShopRes";
}  // namespace

void BuildDonutShopResScene(engine::Scene& scene) {
    RestaurantSceneSetup setup;
    setup.sceneName = kSceneName;
    // A pastel bakery: pink walls, a mint window, a cream floor, a pink counter.
    setup.wall = "#FFE3EE";
    setup.window = "#C8F1E4";
    setup.floor = "#FBE8D0";
    setup.counterTop = "#E98AAE";
    setup.counterEdge = "#C7628A";
    setup.backgroundSprite = "donut/room";
    setup.counterSprite = "donut/counter";
    setup.buildKitchen = [](engine::SceneObject& canvas, UserController* customers) {
        BuildDonutKitchen(canvas, customers);
    };
    BuildRestaurantScene(scene, setup);
}

void RegisterDonutShopResScene(engine::Engine& world) { world.RegisterScene(kSceneName, BuildDonutShopResScene); }
