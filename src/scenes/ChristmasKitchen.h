#pragma once
#include <vector>

namespace engine {
class SceneObject;
}
class UserController;
class EventTable_Manager;
class EventTableProductController;
class EvenTableGameStoveController;
class EventTablePlateController;
class EventTableRedyMadeServeHolderController;
class EvenTableServingItemsController;
class ItemTreshController;
class EventTable_Cake;
class EventTable_Fish;
class EventTable_Soup;
class EventTableItemsAddons;
class EventTable_FishStove;
class EventTable_SoupStove;
class EventTable_CakePlate;
class EventTable_FishPlate;
class EventTable_SoupPlate;
class EventTable_JuiceMaker;
class EventTable_Juice;
class EvenTable_JuiceHolder;

// What BuildChristmasKitchen placed; the pointers live as long as the scene.
struct ChristmasKitchen {
    engine::SceneObject* root = nullptr;
    EventTable_Manager* restaurant = nullptr;
    EventTableProductController* products = nullptr;
    EvenTableGameStoveController* stoves = nullptr;
    EventTablePlateController* plates = nullptr;
    EventTableRedyMadeServeHolderController* holders = nullptr;
    EvenTableServingItemsController* servingItems = nullptr;
    ItemTreshController* bin = nullptr;

    EventTable_Cake* cake = nullptr;
    EventTable_Fish* fish = nullptr;
    EventTable_Soup* soup = nullptr;
    // Every topping source, in the order of the product list.
    std::vector<EventTableItemsAddons*> toppings;
    // In list order: the order in which arriving items pick them.
    std::vector<EventTable_FishStove*> fishStoves;
    EventTable_SoupStove* soupPot = nullptr;
    std::vector<EventTable_CakePlate*> cakePlates;
    std::vector<EventTable_FishPlate*> fishPlates;
    std::vector<EventTable_SoupPlate*> soupPlates;
    EventTable_JuiceMaker* juiceMachine = nullptr;
    EventTable_Juice* juiceGlass = nullptr;
    std::vector<EvenTable_JuiceHolder*> juiceSpots;
};

// Places the Christmas table's stations on the counter under `parent` (the
// level scene's canvas). Front row, the cakes: the cake source, three cake
// plates (the third from the first event step), the two creams and the four
// candies, then the soup toppings. Back row: the fish source, two fish
// stoves (the second from the first event step), two fish plates, onion and
// lemon sauce; the soup source, its pot and three soup plates (one per pot
// level). On the right the juice machine with its three glass spots. Each
// part of the menu opens at an event level; every item grows at event
// levels 8 and 15.
//
// Call it while the scene is being built; it opens its own hook batch. The
// level controller starts the restaurant when it first runs.
ChristmasKitchen BuildChristmasKitchen(engine::SceneObject& parent, UserController* customers = nullptr);
