#include "scenes/BurgerShopResScene.h"

#include "engine/core/Engine.h"
#include "scenes/BurgerKitchen.h"
#include "scenes/RestaurantScene.h"

namespace {
const char* const kSceneName = "BurgerShopRes";
}  // namespace

void BuildBurgerShopResScene(engine::Scene& scene) {
    RestaurantSceneSetup setup;
    setup.sceneName = kSceneName;
    // A diner: red and white tiles behind, a chequered floor, a steel-edged counter.
    setup.wall = "#FFF4E0";
    setup.window = "#BFE6FF";
    setup.floor = "#FFD9B0";
    setup.counterTop = "#C98B4F";
    setup.counterEdge = "#A86B35";
    setup.backgroundSprite = "burger/room";
    setup.counterSprite = "burger/counter";
    setup.buildKitchen = [](engine::SceneObject& canvas, UserController* customers) {
        BuildBurgerKitchen(canvas, customers);
    };
    BuildRestaurantScene(scene, setup);
}

void RegisterBurgerShopResScene(engine::Engine& world) { world.RegisterScene(kSceneName, BuildBurgerShopResScene); }
