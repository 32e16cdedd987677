/*
 * Describes the burger shop level to the shared restaurant scene builder and registers it with the
 * engine under its name. Colours and sprites go into a setup struct, together with two callbacks
 * that supply the kitchen and the tutorial guidance. Both callbacks share one kitchen struct: the
 * first fills it and the second reads it, so the kitchen has to be built first.
 */
#include "scenes/BurgerShopResScene.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/restaurants/burger/Restaurant2_AloganoMachine.h"
#include "kitchen/restaurants/burger/Restaurant2_BurgerBun.h"
#include "kitchen/restaurants/burger/Restaurant2_BurgerPatty.h"
#include "kitchen/restaurants/burger/Restaurant2_BurgerPattyStove.h"
#include "kitchen/restaurants/burger/Restaurant2_BurgerPlate.h"
#include "kitchen/restaurants/burger/Restaurant2_Cheese.h"
#include "kitchen/restaurants/burger/Restaurant2_FriesHolder.h"
#include "kitchen/restaurants/burger/Restaurant2_GreenLeave.h"
#include "kitchen/restaurants/burger/Restaurant2_HotDog.h"
#include "kitchen/restaurants/burger/Restaurant2_HotDogPlate.h"
#include "kitchen/restaurants/burger/Restaurant2_HotDogStove.h"
#include "kitchen/restaurants/burger/Restaurant2_JuiceGlassHolder.h"
#include "kitchen/restaurants/burger/Restaurant2_KetchUp.h"
#include "kitchen/restaurants/burger/Restaurant2_Sausage.h"
#include "scenes/BurgerKitchen.h"
#include "scenes/GuidanceOverlay.h"
#include "scenes/GuidanceTargets.h"
#include "scenes/RestaurantScene.h"
#include "tutorials/Restaurant2Guidness.h"

namespace {

// Used for registration, for the setup and for the guidance, so that all three agree on one name.
const char* const kSceneName = "BurgerShopRes";

using namespace guidancetargets;

// The guidance's tutorial objects, by the indices of the burger guidance.
void BuildBurgerGuidance(engine::SceneObject& canvas, GamingInterfaceController& controller,
                         const BurgerKitchen& kitchen) {
    // The place in this list is the index the guidance uses: the bun is 0, the patty 1, the juice
    // holder 4, the cheese 11. Inserting or moving an entry shifts the targets of the steps after
    // it.
    BuildRestaurantGuidance<Restaurant2Guidness>(
        canvas, controller, kSceneName,
        {
            ItemImage(kitchen.burgerBun),
            ItemImage(kitchen.patty),
            FirstStove(kitchen.pattyGrills),
            FirstItem(kitchen.burgerPlates),
            Marker(kitchen.juiceHolder),
            ItemImage(kitchen.lettuce),
            ItemImage(kitchen.hotDogBun),
            ItemImage(kitchen.sausage),
            FirstStove(kitchen.sausageGrills),
            FirstItem(kitchen.hotDogPlates),
            ItemImage(kitchen.ketchup),
            ItemImage(kitchen.cheese),
            ItemImage(kitchen.fryer),
            FirstMarker(kitchen.friesBaskets),
        });
}

}  // namespace

void BuildBurgerShopResScene(engine::Scene& scene) {
    // The kitchen's stations, kept for the guidance built after the HUD.
    auto kitchen = std::make_shared<BurgerKitchen>();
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
    // The pointer is captured by value, so the struct stays alive as long as either callback does,
    // even after this function has returned.
    setup.buildKitchen = [kitchen](engine::SceneObject& canvas, UserController* customers) {
        *kitchen = BuildBurgerKitchen(canvas, customers);
    };
    // Dereferences only when called, and so sees the stations the kitchen callback stored. Run
    // earlier, it would find null pointers and empty lists.
    setup.buildGuidance = [kitchen](engine::SceneObject& canvas, GamingInterfaceController& controller) {
        BuildBurgerGuidance(canvas, controller, *kitchen);
    };
    BuildRestaurantScene(scene, setup);
}

void RegisterBurgerShopResScene(engine::Engine& world) { world.RegisterScene(kSceneName, BuildBurgerShopResScene); }
