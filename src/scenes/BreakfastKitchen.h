#pragma once
#include <vector>

namespace engine {
class SceneObject;
}
class UserController;
class Restaurant1Controller;
class Restaurant1_ItemController;
class Restaurant1GameStoveController;
class Restaurant1_PlateController;
class Restuarant1RedyMadeServeHolderController;
class Restauarant1ServingItemsController;
class ItemTreshController;
class Restaurant1_Crape;
class Restaurant1_Chocolate;
class Restuarant1_Strawberry;
class Restauarant1_WhiteCream;
class Restuarant1_Blueberries;
class Restuarant1_CrapeStove;
class Restaurant1CrapePlate;
class Restaurant1_DrinkMaker;
class Restuarant1_DrinkeHolder;

// What BuildBreakfastKitchen placed; the pointers live as long as the scene.
struct BreakfastKitchen {
    engine::SceneObject* root = nullptr;
    Restaurant1Controller* restaurant = nullptr;
    Restaurant1_ItemController* products = nullptr;
    Restaurant1GameStoveController* stoves = nullptr;
    Restaurant1_PlateController* plates = nullptr;
    Restuarant1RedyMadeServeHolderController* holders = nullptr;
    Restauarant1ServingItemsController* servingItems = nullptr;
    ItemTreshController* bin = nullptr;

    Restaurant1_Crape* crapeSource = nullptr;
    Restaurant1_Chocolate* chocolate = nullptr;
    Restuarant1_Strawberry* strawberry = nullptr;
    Restauarant1_WhiteCream* whiteCream = nullptr;
    Restuarant1_Blueberries* blueberries = nullptr;
    // In list order: the order in which arriving items pick them.
    std::vector<Restuarant1_CrapeStove*> toasters;
    std::vector<Restaurant1CrapePlate*> crapePlates;
    std::vector<Restaurant1_DrinkMaker*> coffeeMachines;
    std::vector<Restuarant1_DrinkeHolder*> cupHolders;
};

// Places the breakfast house's stations on the counter under `parent` (the
// level scene's canvas): the bin, the crepe source, two toasters (the second
// needs toaster upgrade 2), four crepe plates (the two smaller back plates
// need plate upgrade 2; toaster and plates start at level 1), the four topping sources (chocolate from level 2,
// white cream from 4, strawberry from 6, blueberries from 8), and two coffee machines
// with their cups and holders (the second needs coffee-machine upgrade 2),
// together with the restaurant's controllers. `customers` is the level's
// customer flow (it may be set later on restaurant->UserController).
//
// Call it while the scene is being built; it opens its own hook batch, so
// every reference is wired before any hook runs. The level controller starts
// the restaurant (RestaurantController::StartRestaurant) when it first runs.
BreakfastKitchen BuildBreakfastKitchen(engine::SceneObject& parent, UserController* customers = nullptr);
