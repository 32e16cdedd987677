#pragma once
#include <functional>
#include <string>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
class GamingInterfaceController;
class UserController;

// What tells one restaurant's level scene from another: its name (also the
// level file's), the colours of its room and counter, and the builder of its
// kitchen, which places the stations on the canvas for the level's customers.
struct RestaurantSceneSetup {
    std::string sceneName;
    const char* wall = "#FFF4E0";
    const char* window = "#BFE6FF";
    const char* floor = "#FFD9B0";
    const char* counterTop = "#C98B4F";
    const char* counterEdge = "#A86B35";
    // Optional pictures drawn over the plain room and counter blocks.
    std::string backgroundSprite;
    std::string counterSprite;
    std::function<void(engine::SceneObject& canvas, UserController* customers)> buildKitchen;
    // The restaurant's guidance, built last, over the kitchen and the HUD and
    // under the popups; none when empty.
    std::function<void(engine::SceneObject& canvas, GamingInterfaceController& controller)> buildGuidance;
};

// Builds a restaurant level scene: the room, the level controller (its
// default level is the first sub-level of the scene's level file), the
// head-up display, the customers behind the counter, the kitchen on it, and
// the HUD and popups on top of everything.
void BuildRestaurantScene(engine::Scene& scene, const RestaurantSceneSetup& setup);
