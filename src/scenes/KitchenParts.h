#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "kitchen/ItemTreshController.h"
#include "kitchen/RestaurantController.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
class Stove;
class ItemsAddons;
class UserController;

// Small builders every restaurant's kitchen uses to place its stations.
namespace kitchenparts {

// Every upgradable thing has one sprite per upgrade level 0, 1, 2.
std::vector<std::string> Levels(const std::string& stem);
engine::SceneObject* Place(engine::SceneObject* parent, const std::string& name, engine::Vec2 position, engine::Vec2 size);
engine::Image* Picture(engine::SceneObject* object, const std::string& sprite, bool tapTarget = false);
// A round timer: background picture on the object, radial fill as its child;
// hidden until a station shows it.
engine::Image* RoundTimer(engine::SceneObject* parent, engine::Vec2 position, const std::string& back,
                          const std::string& fill, engine::SceneObject*& timerObject);
// Gives a stove on `object` its look (`stem`_0.._2), the spot where items
// arrive (`slotHeight` above its middle), steam and smoke, the cooking and
// burning timer with its warning flame, and its unlock at stove upgrade `unlockNumber`.
void DressStove(Stove& stove, engine::SceneObject& object, const std::string& stem, int unlockNumber, float slotHeight);
// An add-on source on `object`: its look `stem`_source_<level> (a tap
// target) and its on-plate look `stem`_plate_<level`>, on the counter from level `unlockLevel`.
void DressAddOnSource(ItemsAddons& source, engine::SceneObject& object, const std::string& stem, int unlockLevel);

// A cooked-item source on `counter`: its look `stem`_source_<level> (a tap
// target) and its raw, cooked, burnt and on-plate looks, from level `unlockLevel`.
template <class Head>
Head* HeadItemSource(engine::SceneObject* counter, const std::string& name, const std::string& stem,
                     engine::Vec2 position, int unlockLevel) {
    engine::SceneObject* object = Place(counter, name, position, {130.0f, 110.0f});
    auto* head = object->AddComponent<Head>();
    head->thisItemImage = Picture(object, stem + "_source_0", true);
    head->advanceSprite = Levels(stem + "_source");
    head->unCookedItemUpgrades = Levels(stem + "_raw");
    head->cookedItemUpgrades = Levels(stem + "_cooked");
    head->burnItemUpgrades = Levels(stem + "_burnt");
    head->itemOnPlateUpgrade = Levels(stem + "_plate");
    head->levelNumberToUnlockThisItem = unlockLevel;
    return head;
}

// An add-on source of class `Source` placed on `counter` (see DressAddOnSource).
template <class Source>
Source* AddOnSourceAt(engine::SceneObject* counter, const std::string& name, const std::string& stem,
                      engine::Vec2 position, int unlockLevel) {
    engine::SceneObject* object = Place(counter, name, position, {120.0f, 110.0f});
    auto* source = object->AddComponent<Source>();
    DressAddOnSource(*source, *object, stem, unlockLevel);
    return source;
}

// A stove of class `Cooker` of `size` placed on `counter` (see DressStove),
// in service from stove upgrade `unlockNumber` and level `unlockLevel`.
template <class Cooker>
Cooker* StoveAt(engine::SceneObject* counter, const std::string& name, const std::string& stem, engine::Vec2 position,
                engine::Vec2 size, int unlockNumber, int unlockLevel) {
    engine::SceneObject* object = Place(counter, name, position, size);
    auto* cooker = object->AddComponent<Cooker>();
    DressStove(*cooker, *object, stem, unlockNumber, 20.0f);
    cooker->levelToUnlock = unlockLevel;
    return cooker;
}

// A plate of class `PlateKind` of `size` placed on `counter`: its look
// `stem`_0.._2 (a tap target), its items `itemsHeight` above its middle, in
// service from plate upgrade `unlockNumber` and level `unlockLevel`.
template <class PlateKind>
PlateKind* PlateAt(engine::SceneObject* counter, const std::string& name, const std::string& stem,
                   engine::Vec2 position, engine::Vec2 size, float itemsHeight, int unlockNumber, int unlockLevel) {
    engine::SceneObject* object = Place(counter, name, position, size);
    auto* plate = object->AddComponent<PlateKind>();
    plate->thisItemImage = Picture(object, stem + "_0", true);
    plate->advanceSprite = Levels(stem);
    plate->levelToUnlock = unlockNumber;
    plate->levelNumberToUnlockThisItem = unlockLevel;
    plate->parentOfItem = Place(object, "Items", {0.0f, itemsHeight}, {0.0f, 0.0f});
    return plate;
}

// Opens a kitchen under `parent`: its root "Kitchen", then its controllers
// (made first, so that their singletons exist before any station hook runs),
// each of the class the kitchen's field names, and the bin at `binPosition`.
// Returns the root, the counter the stations are placed on.
template <class Kitchen>
engine::SceneObject* OpenKitchen(engine::SceneObject& parent, Kitchen& kitchen, engine::Vec2 binPosition) {
    engine::SceneObject* counter = Place(&parent, "Kitchen", {0.0f, 0.0f}, {0.0f, 0.0f});
    kitchen.root = counter;
    engine::SceneObject* controllers = Place(counter, "KitchenControllers", {0.0f, 0.0f}, {0.0f, 0.0f});
    const auto add = [controllers](auto*& field) {
        field = controllers->AddComponent<std::remove_pointer_t<std::remove_reference_t<decltype(field)>>>();
    };
    add(kitchen.restaurant);
    add(kitchen.products);
    add(kitchen.stoves);
    add(kitchen.plates);
    add(kitchen.holders);
    add(kitchen.servingItems);
    engine::SceneObject* binObject = Place(counter, "Bin", binPosition, {120.0f, 140.0f});
    Picture(binObject, "kitchen/bin");
    kitchen.bin = controllers->AddComponent<ItemTreshController>();
    kitchen.bin->disBin = binObject;
    return counter;
}

// Gives the kitchen's hub its customers and controllers.
template <class Kitchen>
void WireKitchen(Kitchen& kitchen, UserController* customers) {
    kitchen.restaurant->UserController = customers;
    kitchen.restaurant->gameStoveController = kitchen.stoves;
    kitchen.restaurant->PreparedServiceAdministrator = kitchen.holders;
    kitchen.restaurant->restuarantPlateController = kitchen.plates;
    kitchen.restaurant->restaurantProductController = kitchen.products;
    kitchen.restaurant->ItemDeliveryManager = kitchen.servingItems;
}

}  // namespace kitchenparts
