#pragma once
#include <vector>

namespace engine {
class SceneObject;
}
class UserController;
class Restaurant2_Manager;
class Restaurant2ProductController;
class Restaurant2GameStoveController;
class Restaurant2_PlateController;
class Restaurant2RedyMadeServeHolderController;
class Restaurant2ServingItemsController;
class ItemTreshController;
class Restaurant2_BurgerBun;
class Restaurant2_HotDog;
class Restaurant2_BurgerPatty;
class Restaurant2_Sausage;
class Restaurant2_Cheese;
class Restaurant2_GreenLeave;
class Restaurant2_KetchUp;
class Restaurant2_BurgerPattyStove;
class Restaurant2_HotDogStove;
class Restaurant2_BurgerPlate;
class Restaurant2_HotDogPlate;
class Restaurant2_JuiceMaker;
class Restaurant2_JuiceGlassHolder;
class Restaurante2_DrinkGlass;
class Restaurant2_AloganoMachine;
class Restaurant2_FriesHolder;
class Restaurant2_Alogan;

// What BuildBurgerKitchen placed; the pointers live as long as the scene.
struct BurgerKitchen {
    engine::SceneObject* root = nullptr;
    Restaurant2_Manager* restaurant = nullptr;
    Restaurant2ProductController* products = nullptr;
    Restaurant2GameStoveController* stoves = nullptr;
    Restaurant2_PlateController* plates = nullptr;
    Restaurant2RedyMadeServeHolderController* holders = nullptr;
    Restaurant2ServingItemsController* servingItems = nullptr;
    ItemTreshController* bin = nullptr;

    Restaurant2_BurgerBun* burgerBun = nullptr;
    Restaurant2_HotDog* hotDogBun = nullptr;
    Restaurant2_BurgerPatty* patty = nullptr;
    Restaurant2_Sausage* sausage = nullptr;
    Restaurant2_Cheese* cheese = nullptr;
    Restaurant2_GreenLeave* lettuce = nullptr;
    Restaurant2_KetchUp* ketchup = nullptr;
    // In list order: the order in which arriving items pick them.
    std::vector<Restaurant2_BurgerPattyStove*> pattyGrills;
    std::vector<Restaurant2_HotDogStove*> sausageGrills;
    std::vector<Restaurant2_BurgerPlate*> burgerPlates;
    std::vector<Restaurant2_HotDogPlate*> hotDogPlates;
    Restaurant2_JuiceMaker* juiceMachine = nullptr;
    Restaurant2_JuiceGlassHolder* juiceHolder = nullptr;
    Restaurante2_DrinkGlass* juiceGlass = nullptr;
    Restaurant2_AloganoMachine* fryer = nullptr;
    Restaurant2_Alogan* friesPortion = nullptr;
    std::vector<Restaurant2_FriesHolder*> friesBaskets;
};

// Places the burger shop's stations on the counter under `parent` (the level
// scene's canvas). Front row, the burger line: bun and patty sources, three
// patty grill slots (the third from grill upgrade 1), three burger plates (the
// third from plate upgrade 2), cheese (from level 5) and lettuce (from level
// 3). Back row, the hot-dog line from level 7: bun and sausage sources, three
// sausage grill slots (upgrades 0, 1, 2), three hot-dog plates (upgrades 0,
// 1, 2) and ketchup (from level 9). On the right the fryer (from level 12)
// with a basket per portion of its run (one more per fryer upgrade) and the
// juice machine with its glass. `customers` is the level's customer flow.
//
// Call it while the scene is being built; it opens its own hook batch. The
// level controller starts the restaurant when it first runs.
BurgerKitchen BuildBurgerKitchen(engine::SceneObject& parent, UserController* customers = nullptr);
