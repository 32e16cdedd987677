#include "scenes/BreakFastResScene.h"

#include "engine/core/Engine.h"
#include "scenes/BreakfastKitchen.h"
#include "scenes/RestaurantScene.h"

namespace {
const char* const kSceneName = "BreakFastRes";
}  // namespace

void BuildBreakFastResScene(engine::Scene& scene) {
    RestaurantSceneSetup setup;
    setup.sceneName = kSceneName;
    setup.buildKitchen = [](engine::SceneObject& canvas, UserController* customers) {
        BuildBreakfastKitchen(canvas, customers);
    };
    BuildRestaurantScene(scene, setup);
}

void RegisterBreakFastResScene(engine::Engine& world) { world.RegisterScene(kSceneName, BuildBreakFastResScene); }
