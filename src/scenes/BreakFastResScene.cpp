#include "scenes/BreakFastResScene.h"

#include <string>
#include <vector>

#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/GamingInterfaceController.h"
#include "level/LevelLibrary.h"
#include "level/UserController.h"
#include "kitchen/ReadyToServeItemMaker.h"
#include "kitchen/restaurants/breakfast/Restaurant1CrapePlate.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Chocolate.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Crape.h"
#include "kitchen/restaurants/breakfast/Restaurant1_DrinkMaker.h"
#include "kitchen/restaurants/breakfast/Restauarant1_WhiteCream.h"
#include "kitchen/restaurants/breakfast/Restuarant1_Blueberries.h"
#include "kitchen/restaurants/breakfast/Restuarant1_CrapeStove.h"
#include "kitchen/restaurants/breakfast/Restuarant1_Strawberry.h"
#include "scenes/BreakfastKitchen.h"
#include "scenes/CustomerCounter.h"
#include "scenes/GuidanceOverlay.h"
#include "scenes/LevelHud.h"
#include "scenes/PersistentManagers.h"
#include "tutorials/Restaurant1Guidness.h"

namespace {

const std::string kSceneName = "BreakFastRes";

const SubLevels* FirstSubLevel(const std::string& sceneName) {
    const RestLevels* levels = LevelLibrary::Instance().Levels(sceneName);
    if (levels == nullptr || levels->levels.empty() || levels->levels.front().subLevels.empty()) {
        engine::Log::Write("BreakFastRes: no default level in the level file of " + sceneName);
        return nullptr;
    }
    return &levels->levels.front().subLevels.front();
}

void Block(engine::SceneObject* parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
           const char* color) {
    engine::SceneObject* object = engine::Engine::Current().CreateObject(name, parent);
    object->localPosition = position;
    object->size = size;
    object->AddComponent<engine::Image>()->color = engine::Color::FromHex(color);
}

// The guidance draws over the kitchen and the head-up display and under the
// popups. Its tutorial objects, by the indices of the breakfast guidance.
void BuildBreakfastGuidance(engine::SceneObject& canvas, GamingInterfaceController& controller,
                            const BreakfastKitchen& kitchen) {
    engine::SceneObject* root = engine::Engine::Current().CreateObject("Guidance", &canvas);
    auto* guidance = root->AddComponent<Restaurant1Guidness>();
    GuidanceOverlaySetup setup;
    auto image = [](const ClickItem* item) { return item ? item->thisItemImage.Get() : nullptr; };
    setup.tutorialObjects = {
        image(kitchen.crapeSource),
        kitchen.toasters.empty() ? nullptr : kitchen.toasters.front()->ovenViewImage.Get(),
        kitchen.crapePlates.empty() ? nullptr : image(kitchen.crapePlates.front()),
        image(kitchen.chocolate),
        image(kitchen.strawberry),
        image(kitchen.whiteCream),
        image(kitchen.blueberries),
        kitchen.coffeeMachines.empty() ? nullptr : image(kitchen.coffeeMachines.front()),
    };
    setup.cakeButton = controller.cakeButton.Get();
    setup.candyButton = controller.sweetBtn.Get();
    if (const RestLevels* levels = LevelLibrary::Instance().Levels(kSceneName)) setup.guidedLevels = levels->aListOfTutGameLevel;
    BuildGuidanceOverlay(*root, *guidance, setup);
    if (engine::SceneObject* popups = canvas.Find("PopUpBackdrop")) root->SetSiblingIndex(popups->SiblingIndex());
}

}  // namespace

void BuildBreakFastResScene(engine::Scene& scene) {
    engine::Engine& world = engine::Engine::Current();
    engine::HookBatch batch;
    BuildPersistentManagers();  // when the level is the first scene of the run

    engine::SceneObject* canvas = world.CreateObject("Canvas", &scene.Root());
    canvas->size = engine::Vec2{engine::Engine::kCanvasWidth, engine::Engine::kCanvasHeight};

    // The empty restaurant: wall, window light, floor and the customers' counter.
    engine::SceneObject* background = world.CreateObject("Background", canvas);
    background->size = canvas->size;
    Block(background, "Wall", {0.0f, 140.0f}, {1920.0f, 800.0f}, "#FFF4E0");
    Block(background, "Window", {0.0f, 230.0f}, {900.0f, 300.0f}, "#BFE6FF");
    Block(background, "Floor", {0.0f, -400.0f}, {1920.0f, 280.0f}, "#FFD9B0");

    engine::SceneObject* controllerObject = world.CreateObject("GameController", canvas);
    auto* controller = controllerObject->AddComponent<GamingInterfaceController>();
    controller->liveTableLevel = FirstSubLevel(kSceneName);

    const size_t firstHudObject = canvas->ChildCount();
    BuildLevelHud(*canvas, *controller);
    std::vector<engine::SceneObject*> hudObjects;
    for (size_t i = firstHudObject; i < canvas->ChildCount(); ++i) hudObjects.push_back(canvas->Child(i));

    // Customers stand behind the counter, so the counter is drawn after them
    // and hides their legs; the kitchen sits on the counter.
    CustomerCounterSetup counterSetup;
    counterSetup.hudTargetIcon = controller->distinationImag.Get();
    UserController* customers = BuildCustomerCounter(*canvas, counterSetup);
    engine::SceneObject* counter = world.CreateObject("Counter", canvas);
    Block(counter, "Top", {0.0f, -130.0f}, {1920.0f, 90.0f}, "#C98B4F");
    Block(counter, "Edge", {0.0f, -185.0f}, {1920.0f, 20.0f}, "#A86B35");
    // The combo meter stands on the counter, in front of it.
    if (engine::SceneObject* meter = customers ? customers->Object().Find("ComboMeter") : nullptr)
        meter->SetParent(counter, true);
    const BreakfastKitchen kitchen = BuildBreakfastKitchen(*canvas, customers);

    // The head-up display and the popups stay on top of the restaurant.
    for (engine::SceneObject* object : hudObjects) object->SetAsLastSibling();
    BuildBreakfastGuidance(*canvas, *controller, kitchen);
}

void RegisterBreakFastResScene(engine::Engine& world) { world.RegisterScene(kSceneName, BuildBreakFastResScene); }
