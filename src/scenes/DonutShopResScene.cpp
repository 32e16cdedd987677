/*
 * Describes the donut shop to the shared restaurant scene builder: a name, colours, sprites and
 * two callbacks. The first callback builds the kitchen and keeps its stations, and the second
 * hands those stations to the guidance as targets. The two share one DonutKitchen, so the kitchen
 * callback has to run before the guidance one.
 */
#include "scenes/DonutShopResScene.h"

#include <memory>

#include "engine/core/Engine.h"
#include "kitchen/restaurants/donut/Restaurant3DonutPlate.h"
#include "kitchen/restaurants/donut/Restaurant3PestriesPlate.h"
#include "kitchen/restaurants/donut/Restaurant3_Chocolate.h"
#include "kitchen/restaurants/donut/Restaurant3_CoConut.h"
#include "kitchen/restaurants/donut/Restaurant3_Donut.h"
#include "kitchen/restaurants/donut/Restaurant3_DountStove.h"
#include "kitchen/restaurants/donut/Restaurant3_DrinkGlassHolder.h"
#include "kitchen/restaurants/donut/Restaurant3_Pestries.h"
#include "kitchen/restaurants/donut/Restaurant3_PestriesStove.h"
#include "kitchen/restaurants/donut/Restaurant3_Sprinkles.h"
#include "kitchen/restaurants/donut/Restaurant3_StraberryCream.h"
#include "kitchen/restaurants/donut/Restaurant3_WaffersHolder.h"
#include "kitchen/restaurants/donut/Restaurant3_WaffersMaker.h"
#include "kitchen/restaurants/donut/Restuarant3_Jelly.h"
#include "kitchen/restaurants/donut/Restuarant3_WhiteCream.h"
#include "scenes/DonutKitchen.h"
#include "scenes/GuidanceOverlay.h"
#include "scenes/GuidanceTargets.h"
#include "scenes/RestaurantScene.h"
#include "tutorials/Restaurant3Guidness.h"

namespace {
// Used for registration, for the scene setup and for the guidance, which must agree on the name.
const char* const kSceneName = "DonutShopRes";

using namespace guidancetargets;

// The guidance's tutorial objects, by the indices of the donut shop guidance.
void BuildDonutGuidance(engine::SceneObject& canvas, GamingInterfaceController& controller,
                        const DonutKitchen& kitchen) {
    // The position in this list is the index the guidance uses: 0 is the donut dough, 1 the first
    // fryer, 12 the glass holder and 14 the waffle iron. Inserting or moving an entry shifts those
    // after it and points their hints at the wrong station.
    BuildRestaurantGuidance<Restaurant3Guidness>(
        canvas, controller, kSceneName,
        {
            ItemImage(kitchen.donut),
            FirstStove(kitchen.fryers),
            FirstItem(kitchen.donutPlates),
            ItemImage(kitchen.pastry),
            FirstStove(kitchen.ovens),
            FirstItem(kitchen.pastryPlates),
            ItemImage(kitchen.chocolate),
            ItemImage(kitchen.strawberryCream),
            ItemImage(kitchen.sprinkles),
            ItemImage(kitchen.jelly),
            ItemImage(kitchen.coconut),
            ItemImage(kitchen.whiteCream),
            Marker(kitchen.milkshakeHolder),
            FirstMarker(kitchen.waferSpots),
            ItemImage(kitchen.waffleIron),
        });
}
}  // namespace

void BuildDonutShopResScene(engine::Scene& scene) {
    // The kitchen's stations, kept for the guidance built after the HUD.
    auto kitchen = std::make_shared<DonutKitchen>();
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
    // Both lambdas hold the shared pointer by value, so the struct outlives this function. The
    // result is assigned into the shared struct, where the guidance callback finds it.
    setup.buildKitchen = [kitchen](engine::SceneObject& canvas, UserController* customers) {
        *kitchen = BuildDonutKitchen(canvas, customers);
    };
    // Reads the struct when it is called, not now; at this point its pointers are still null and
    // its lists empty.
    setup.buildGuidance = [kitchen](engine::SceneObject& canvas, GamingInterfaceController& controller) {
        BuildDonutGuidance(canvas, controller, *kitchen);
    };
    BuildRestaurantScene(scene, setup);
}

void RegisterDonutShopResScene(engine::Engine& world) { world.RegisterScene(kSceneName, BuildDonutShopResScene); }
