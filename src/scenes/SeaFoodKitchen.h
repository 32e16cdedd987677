#pragma once
#include <vector>

namespace engine {
class SceneObject;
}
class UserController;
class Restaurant4_Controller;
class Restaurant4ProductController;
class Restaurant4GameStoveController;
class Restaurant4_PlateController;
class Restaurant4RedyMadeServeHolderController;
class Restaurant4ServingItemsController;
class ItemTreshController;
class Restaurant4_Fish;
class Restaurant4_Loobster;
class Restaurant4_Lemon;
class Restaurant4_Minies;
class Restaurant4_Asparagus;
class Restaurant4_Vinager;
class Restaurant4_FishStove;
class Restaurant4_LoobsterStove;
class Restaurant4FishPlate;
class Restaurant4LoobsterPlate;
class Restaurant4_WineMaker;
class Restuarant4_WineGlassHolder;
class Restaurant4_WineGlass;
class Restaurant4_FruitMix_Maker;
class Restaurant4_FruitMix_Holder;
class Restaurant4_FruitMix_Bowl;

// What BuildSeaFoodKitchen placed; the pointers live as long as the scene.
struct SeaFoodKitchen {
    engine::SceneObject* root = nullptr;
    Restaurant4_Controller* restaurant = nullptr;
    Restaurant4ProductController* products = nullptr;
    Restaurant4GameStoveController* stoves = nullptr;
    Restaurant4_PlateController* plates = nullptr;
    Restaurant4RedyMadeServeHolderController* holders = nullptr;
    Restaurant4ServingItemsController* servingItems = nullptr;
    ItemTreshController* bin = nullptr;

    Restaurant4_Fish* fish = nullptr;
    Restaurant4_Loobster* lobster = nullptr;
    Restaurant4_Lemon* lemon = nullptr;
    Restaurant4_Minies* minies = nullptr;
    Restaurant4_Asparagus* asparagus = nullptr;
    Restaurant4_Vinager* vinegar = nullptr;
    // In list order: the order in which arriving items pick them.
    std::vector<Restaurant4_FishStove*> fishGrills;
    std::vector<Restaurant4_LoobsterStove*> lobsterPots;
    std::vector<Restaurant4FishPlate*> fishPlates;
    std::vector<Restaurant4LoobsterPlate*> lobsterPlates;
    Restaurant4_WineMaker* wineCooler = nullptr;
    Restuarant4_WineGlassHolder* wineSpot = nullptr;
    Restaurant4_WineGlass* wineGlass = nullptr;
    Restaurant4_FruitMix_Maker* mixer = nullptr;
    Restaurant4_FruitMix_Bowl* saladBowl = nullptr;
    std::vector<Restaurant4_FruitMix_Holder*> bowlSpots;
};

// Places the seafood restaurant's stations on the counter under `parent`
// (the level scene's canvas). Front row, the fish line: the fish source,
// three grill slots (the third from grill upgrade 1), three fish plates (the
// third from plate upgrade 2), lemon (from level 2) and minced garnish (from
// level 4). Back row, the lobster line from level 3: the lobster source,
// three pots (upgrades 0, 1, 2), three lobster plates (upgrades 0, 1, 2),
// asparagus (from level 5) and vinegar sauce (from level 6). On the right
// the wine cooler with its glass spot and, from level 7, the salad mixer with
// one bowl spot per mixer level.
//
// Call it while the scene is being built; it opens its own hook batch. The
// level controller starts the restaurant when it first runs.
SeaFoodKitchen BuildSeaFoodKitchen(engine::SceneObject& parent, UserController* customers = nullptr);
