#pragma once
#include <vector>

namespace engine {
class SceneObject;
}
class UserController;
class Restaurant3_Manager;
class Restaurant3ProductController;
class Restaurant3GameStoveController;
class Restaurant3PlateController;
class Restaurant3RedyMadeServeItemControler;
class Restaurant3ServingItemsController;
class ItemTreshController;
class Restaurant3_Donut;
class Restaurant3_Pestries;
class Restaurant3_Chocolate;
class Restaurant3_StraberryCream;
class Restaurant3_Sprinkles;
class Restuarant3_WhiteCream;
class Restuarant3_Jelly;
class Restaurant3_CoConut;
class Restaurant3_DountStove;
class Restaurant3_PestriesStove;
class Restaurant3DonutPlate;
class Restaurant3PestriesPlate;
class Restuarant3_DrinkMaker;
class Restaurant3_DrinkGlassHolder;
class Restuarant3_DrinkGlass;
class Restaurant3_WaffersMaker;
class Restaurant3_WaffersHolder;
class Restaurant3_Waffer;

// What BuildDonutKitchen placed; the pointers live as long as the scene.
struct DonutKitchen {
    engine::SceneObject* root = nullptr;
    Restaurant3_Manager* restaurant = nullptr;
    Restaurant3ProductController* products = nullptr;
    Restaurant3GameStoveController* stoves = nullptr;
    Restaurant3PlateController* plates = nullptr;
    Restaurant3RedyMadeServeItemControler* holders = nullptr;
    Restaurant3ServingItemsController* servingItems = nullptr;
    ItemTreshController* bin = nullptr;

    Restaurant3_Donut* donut = nullptr;
    Restaurant3_Pestries* pastry = nullptr;
    Restaurant3_Chocolate* chocolate = nullptr;
    Restaurant3_StraberryCream* strawberryCream = nullptr;
    Restaurant3_Sprinkles* sprinkles = nullptr;
    Restuarant3_WhiteCream* whiteCream = nullptr;
    Restuarant3_Jelly* jelly = nullptr;
    Restaurant3_CoConut* coconut = nullptr;
    // In list order: the order in which arriving items pick them.
    std::vector<Restaurant3_DountStove*> fryers;
    std::vector<Restaurant3_PestriesStove*> ovens;
    std::vector<Restaurant3DonutPlate*> donutPlates;
    std::vector<Restaurant3PestriesPlate*> pastryPlates;
    Restuarant3_DrinkMaker* milkshakeMachine = nullptr;
    Restaurant3_DrinkGlassHolder* milkshakeHolder = nullptr;
    Restuarant3_DrinkGlass* milkshake = nullptr;
    Restaurant3_WaffersMaker* waffleIron = nullptr;
    Restaurant3_Waffer* wafer = nullptr;
    std::vector<Restaurant3_WaffersHolder*> waferSpots;
};

// Places the donut shop's stations on the counter under `parent` (the level
// scene's canvas). Front row, the donut line: the dough, three fryer baskets
// (the third from fryer upgrade 1), three donut plates (the third from plate
// upgrade 2), strawberry cream, chocolate (from level 3) and sprinkles (from
// level 5). Back row, the pastry line from level 2: the dough, three ovens
// (upgrades 0, 1, 2), three pastry plates (upgrades 0, 1, 2), white cream,
// jelly (from level 4) and coconut (from level 7). On the right the waffle
// iron (from level 6), started by a tap, with a wafer spot per wafer of its
// run, and the milkshake machine with its glass. `customers` is the level's
// customer flow.
//
// Call it while the scene is being built; it opens its own hook batch.
DonutKitchen BuildDonutKitchen(engine::SceneObject& parent, UserController* customers = nullptr);
