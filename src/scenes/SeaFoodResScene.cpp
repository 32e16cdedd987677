/*
 * Describes the seafood restaurant to the general restaurant builder and registers it as a scene.
 * Two callbacks share one kitchen record: the first fills it when the stations are placed, the
 * second reads it to point the guidance at those stations. The result therefore depends on the
 * kitchen callback running before the guidance callback, an order BuildRestaurantScene keeps.
 */
#include "scenes/SeaFoodResScene.h"

#include <memory>

#include "engine/core/Engine.h"
#include "kitchen/restaurants/seafood/Restaurant4FishPlate.h"
#include "kitchen/restaurants/seafood/Restaurant4LoobsterPlate.h"
#include "kitchen/restaurants/seafood/Restaurant4_Asparagus.h"
#include "kitchen/restaurants/seafood/Restaurant4_Fish.h"
#include "kitchen/restaurants/seafood/Restaurant4_FishStove.h"
#include "kitchen/restaurants/seafood/Restaurant4_FruitMix_Holder.h"
#include "kitchen/restaurants/seafood/Restaurant4_FruitMix_Maker.h"
#include "kitchen/restaurants/seafood/Restaurant4_Lemon.h"
#include "kitchen/restaurants/seafood/Restaurant4_Loobster.h"
#include "kitchen/restaurants/seafood/Restaurant4_LoobsterStove.h"
#include "kitchen/restaurants/seafood/Restaurant4_Minies.h"
#include "kitchen/restaurants/seafood/Restaurant4_Vinager.h"
#include "kitchen/restaurants/seafood/Restuarant4_WineGlassHolder.h"
#include "scenes/GuidanceOverlay.h"
#include "scenes/GuidanceTargets.h"
#include "scenes/RestaurantScene.h"
#include "tutorials/Restuarant4TGuidness.h"
#include "scenes/SeaFoodKitchen.h"

namespace {
// Used for registration, for the level lookup and for the guidance, so the three cannot drift
// apart.
const char* const kSceneName = "SeaFoodRes";

using namespace guidancetargets;

// The guidance's tutorial objects, by the indices of the seafood guidance.
void BuildSeaFoodGuidance(engine::SceneObject& canvas, GamingInterfaceController& controller,
                          const SeaFoodKitchen& kitchen) {
    // Position in this list is the index the guidance uses: lobster is 0, fish is 3, the wine spot
    // is 10 and the first bowl spot 12. Inserting or reordering an entry shifts the meaning of
    // those after it.
    BuildRestaurantGuidance<Restuarant4TGuidness>(
        canvas, controller, kSceneName,
        {
            ItemImage(kitchen.lobster),
            FirstStove(kitchen.lobsterPots),
            FirstItem(kitchen.lobsterPlates),
            ItemImage(kitchen.fish),
            FirstStove(kitchen.fishGrills),
            FirstItem(kitchen.fishPlates),
            ItemImage(kitchen.vinegar),
            ItemImage(kitchen.asparagus),
            ItemImage(kitchen.lemon),
            ItemImage(kitchen.minies),
            Marker(kitchen.wineSpot),
            ItemImage(kitchen.mixer),
            FirstMarker(kitchen.bowlSpots),
        });
}
}  // namespace

void BuildSeaFoodResScene(engine::Scene& scene) {
    // The kitchen's stations, kept for the guidance built after the HUD.
    auto kitchen = std::make_shared<SeaFoodKitchen>();
    RestaurantSceneSetup setup;
    setup.sceneName = kSceneName;
    // A harbour dining room: sea-blue walls, a porthole window, a plank floor
    // and a dark wooden counter.
    setup.wall = "#DDEFF5";
    // The colours are hex strings read when the blocks are created; the room and counter pictures
    // below are drawn over them.
    setup.window = "#8FD3F0";
    setup.floor = "#D9B48A";
    setup.counterTop = "#7A5A3C";
    setup.counterEdge = "#5C4029";
    setup.backgroundSprite = "seafood/room";
    setup.counterSprite = "seafood/counter";
    // The pointer is captured by value in both callbacks, so they share one record and it lives as
    // long as either of them does.
    setup.buildKitchen = [kitchen](engine::SceneObject& canvas, UserController* customers) {
        *kitchen = BuildSeaFoodKitchen(canvas, customers);
    };
    // The record is dereferenced when the callback runs, not here, where its pointers are still
    // null.
    setup.buildGuidance = [kitchen](engine::SceneObject& canvas, GamingInterfaceController& controller) {
        BuildSeaFoodGuidance(canvas, controller, *kitchen);
    };
    BuildRestaurantScene(scene, setup);
}

void RegisterSeaFoodResScene(engine::Engine& world) { world.RegisterScene(kSceneName, BuildSeaFoodResScene); }
