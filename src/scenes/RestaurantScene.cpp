/*
 * Assembles one restaurant level on a canvas, from back to front, since child order decides what
 * covers what. The room comes first, then the level controller and the head-up display that needs
 * it, then customers, counter and kitchen. The display objects are remembered when built and moved
 * to the end of the canvas afterwards, because the customer counter needs the controller's target
 * icon before the restaurant can be finished. What differs between restaurants comes in through
 * the setup: colours, optional pictures and two optional builder callbacks.
 */
#include "scenes/RestaurantScene.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "level/GamingInterfaceController.h"
#include "level/LevelLibrary.h"
#include "level/UserController.h"
#include "scenes/CustomerCounter.h"
#include "scenes/LevelHud.h"
#include "scenes/PersistentManagers.h"

namespace {

// Returns a pointer into the level library's own data, not a copy. A missing scene, an empty level
// list or a first level without sub-levels is logged and gives null.
const SubLevels* FirstSubLevel(const std::string& sceneName) {
    const RestLevels* levels = LevelLibrary::Instance().Levels(sceneName);
    if (levels == nullptr || levels->levels.empty() || levels->levels.front().subLevels.empty()) {
        engine::Log::Write(sceneName + ": no default level in the level file of " + sceneName);
        return nullptr;
    }
    return &levels->levels.front().subLevels.front();
}

engine::SceneObject* Block(engine::SceneObject* parent, const std::string& name, engine::Vec2 position,
                           engine::Vec2 size, const char* color) {
    engine::SceneObject* object = engine::Engine::Current().CreateObject(name, parent);
    object->localPosition = position;
    object->size = size;
    object->AddComponent<engine::Image>()->color = engine::Color::FromHex(color);
    return object;
}

// An empty sprite name creates no object at all, so the plain colour blocks remain visible.
void Picture(engine::SceneObject* parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
             const std::string& sprite) {
    if (sprite.empty()) return;
    engine::SceneObject* object = engine::Engine::Current().CreateObject(name, parent);
    object->localPosition = position;
    object->size = size;
    object->AddComponent<engine::Image>()->sprite = sprite;
}

}  // namespace

void BuildRestaurantScene(engine::Scene& scene, const RestaurantSceneSetup& setup) {
    engine::Engine& world = engine::Engine::Current();
    engine::HookBatch batch;
    BuildPersistentManagers();  // when the level is the first scene of the run

    engine::SceneObject* canvas = world.CreateObject("Canvas", &scene.Root());
    canvas->size = engine::Vec2{engine::Engine::kCanvasWidth, engine::Engine::kCanvasHeight};

    // The empty restaurant: wall, window light, floor and the customers' counter.
    engine::SceneObject* background = world.CreateObject("Background", canvas);
    background->size = canvas->size;
    // Taking positions as centres, the wall covers y from -260 to 540 and the floor from -540 to
    // -260, so they meet without a gap.
    Block(background, "Wall", {0.0f, 140.0f}, {1920.0f, 800.0f}, setup.wall);
    Block(background, "Window", {0.0f, 230.0f}, {900.0f, 300.0f}, setup.window);
    Block(background, "Floor", {0.0f, -400.0f}, {1920.0f, 280.0f}, setup.floor);
    Picture(background, "Room", {0.0f, 0.0f}, canvas->size, setup.backgroundSprite);

    engine::SceneObject* controllerObject = world.CreateObject("GameController", canvas);
    auto* controller = controllerObject->AddComponent<GamingInterfaceController>();
    // This is null when the level file offers no default, and scene building still goes on.
    controller->liveTableLevel = FirstSubLevel(setup.sceneName);

    // Background and GameController are already on the canvas, so the display's children start at
    // index 2.
    const size_t firstHudObject = canvas->ChildCount();
    BuildLevelHud(*canvas, *controller);
    std::vector<engine::SceneObject*> hudObjects;
    // Pointers are kept rather than indices, because moving siblings later changes the indices.
    // Raising them in this same order preserves their order among themselves.
    for (size_t i = firstHudObject; i < canvas->ChildCount(); ++i) hudObjects.push_back(canvas->Child(i));

    // Customers stand behind the counter, so the counter is drawn after them
    // and hides their legs; the kitchen sits on the counter.
    CustomerCounterSetup counterSetup;
    counterSetup.hudTargetIcon = controller->distinationImag.Get();
    UserController* customers = BuildCustomerCounter(*canvas, counterSetup);
    engine::SceneObject* counter = world.CreateObject("Counter", canvas);
    Block(counter, "Top", {0.0f, -130.0f}, {1920.0f, 90.0f}, setup.counterTop);
    Block(counter, "Edge", {0.0f, -185.0f}, {1920.0f, 20.0f}, setup.counterEdge);
    Picture(counter, "Front", {0.0f, -155.0f}, {1920.0f, 150.0f}, setup.counterSprite);
    // The combo meter stands on the counter, in front of it.
    if (engine::SceneObject* meter = customers ? customers->Object().Find("ComboMeter") : nullptr)
        meter->SetParent(counter, true);
    // The customers pointer is passed on as it is, null included.
    if (setup.buildKitchen) setup.buildKitchen(*canvas, customers);

    // The head-up display and the popups stay on top of the restaurant.
    for (engine::SceneObject* object : hudObjects) object->SetAsLastSibling();
    if (setup.buildGuidance) setup.buildGuidance(*canvas, *controller);
}
