/*
 * Sets up the breakfast house level by handing the general restaurant builder a scene name and two
 * callbacks, one for the kitchen and one for the tutorial. The kitchen callback stores its
 * stations in a shared struct, and the guidance callback later reads them to point at the right
 * pictures.
 */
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

// Used for the registration, the scene setup and the guidance, which must all agree on it.
const char* const kSceneName = "BreakFastRes";

// The guidance's tutorial objects, by the indices of the breakfast guidance.
void BuildBreakfastGuidance(engine::SceneObject& canvas, GamingInterfaceController& controller,
                            const BreakfastKitchen& kitchen) {
    auto image = [](const ClickItem* item) { return item ? item->thisItemImage.Get() : nullptr; };
    // The position in this list is the index: 0 crepe source, 1 toaster, 2 plate, 3 chocolate, 4
    // strawberry, 5 white cream, 6 blueberries, 7 coffee machine. An absent station leaves a null
    // in its place, so the later ones do not shift.
    BuildRestaurantGuidance<Restaurant1Guidness>(
        canvas, controller, kSceneName,
        {
            image(kitchen.crapeSource),
            kitchen.toasters.empty() ? nullptr : kitchen.toasters.front()->ovenViewImage.Get(),
            kitchen.crapePlates.empty() ? nullptr : image(kitchen.crapePlates.front()),
            image(kitchen.chocolate),
            image(kitchen.strawberry),
            image(kitchen.whiteCream),
            image(kitchen.blueberries),
            kitchen.coffeeMachines.empty() ? nullptr : image(kitchen.coffeeMachines.front()),
        });
}

}  // namespace

void BuildBreakFastResScene(engine::Scene& scene) {
    // The kitchen's stations, kept for the guidance built after the HUD.
    auto kitchen = std::make_shared<BreakfastKitchen>();
    RestaurantSceneSetup setup;
    setup.sceneName = kSceneName;
    // Both callbacks share one kitchen through the pointer, which keeps it alive after this
    // function returns. This one has to run first, or the guidance finds no stations.
    setup.buildKitchen = [kitchen](engine::SceneObject& canvas, UserController* customers) {
        *kitchen = BuildBreakfastKitchen(canvas, customers);
    };
    setup.buildGuidance = [kitchen](engine::SceneObject& canvas, GamingInterfaceController& controller) {
        BuildBreakfastGuidance(canvas, controller, *kitchen);
    };
    BuildRestaurantScene(scene, setup);
}

void RegisterBreakFastResScene(engine::Engine& world) { world.RegisterScene(kSceneName, BuildBreakFastResScene); }
