#include "scenes/BreakFastResScene.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kitchen/ReadyToServeItemMaker.h"
#include "kitchen/restaurants/breakfast/Restaurant1CrapePlate.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Chocolate.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Crape.h"
#include "kitchen/restaurants/breakfast/Restaurant1_DrinkMaker.h"
#include "kitchen/restaurants/breakfast/Restauarant1_WhiteCream.h"
#include "kitchen/restaurants/breakfast/Restuarant1_Blueberries.h"
#include "kitchen/restaurants/breakfast/Restuarant1_CrapeStove.h"
#include "kitchen/restaurants/breakfast/Restuarant1_Strawberry.h"
#include "level/GamingInterfaceController.h"
#include "level/LevelLibrary.h"
#include "scenes/BreakfastKitchen.h"
#include "scenes/GuidanceOverlay.h"
#include "scenes/RestaurantScene.h"
#include "tutorials/Restaurant1Guidness.h"

namespace {

const char* const kSceneName = "BreakFastRes";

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
    // The kitchen's stations, kept for the guidance built after the HUD.
    auto kitchen = std::make_shared<BreakfastKitchen>();
    RestaurantSceneSetup setup;
    setup.sceneName = kSceneName;
    setup.buildKitchen = [kitchen](engine::SceneObject& canvas, UserController* customers) {
        *kitchen = BuildBreakfastKitchen(canvas, customers);
    };
    setup.buildGuidance = [kitchen](engine::SceneObject& canvas, GamingInterfaceController& controller) {
        BuildBreakfastGuidance(canvas, controller, *kitchen);
    };
    BuildRestaurantScene(scene, setup);
}

void RegisterBreakFastResScene(engine::Engine& world) { world.RegisterScene(kSceneName, BuildBreakFastResScene); }
