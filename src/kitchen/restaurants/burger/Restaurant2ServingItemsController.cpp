/*
 * Turns a burger-shop dish into the stack of pictures that shows it in an order. The constructor
 * resolves each dish to its catalog entry, OnCreated picks the sprites for the player's upgrade
 * levels, and GrantSpriteToOrderItems asks Layers for a dish's sprites and instantiates them in
 * that order. Dishes are matched by pointer, so a request has to carry the very entry the catalog
 * returned. OnCreated must run before pictures are requested, since it fills in the sprite names
 * that depend on upgrades.
 */
#include "kitchen/restaurants/burger/Restaurant2ServingItemsController.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "kitchen/UpgradeSprites.h"
#include "kitchen/restaurants/burger/Restaurant2_BurgerPlate.h"
#include "kitchen/restaurants/burger/Restaurant2_HotDogPlate.h"
#include "model/ServeItemCatalog.h"

namespace {
constexpr int kTable = 2;
const ServeItem* Dish(const char* name) { return ServeItemCatalog::Instance().Find(kTable, name); }
}  // namespace

Restaurant2ServingItemsController::Restaurant2ServingItemsController()
    : burgerMeat(Dish("burgerMeat")),
      burgerMeatShenayPary(Dish("burgerMeatShenayPary")),
      burgerMeatPaneer(Dish("burgerMeatPaneer")),
      burgerMeatSheenayParyPaneer(Dish("burgerMeatSheenayParyPaneer")),
      hotDogMeat(Dish("hotDogMeat")),
      hotDogMeatChakni(Dish("hotDogMeatChakni")),
      aloganoChips(Dish("aloganoChips")),
      drink(Dish("drink")) {}

void Restaurant2ServingItemsController::OnCreated() {
    ServingItemsController::OnCreated();
    InstanceRestaurant2 = this;
    using GCC = GameConstentController;
    // Reads a stored upgrade level, with 0 as the fallback. The class reads the levels nowhere
    // else, so the picked sprites do not follow a later upgrade by themselves.
    const auto level = [](const std::string& key) { return GameBusinessModel::Get_Int_PreferenceValue(key, 0); };
    UpgradeSprites::Pick(paneerPngs, level(GCC::Rest2_PaneerUpgrade), activeCheeseSprite, *this, "paneerPngs");
    UpgradeSprites::Pick(SheenayParyPngs, level(GCC::Rest2_SheenyPryUpgrade), activeGreenLeavesSprite, *this,
                         "SheenayParyPngs");
    UpgradeSprites::Pick(burgerTopPngs, level(GCC::Rest2_BurgerRotyUpgrade), activeBurgerTopSprite, *this,
                         "burgerTopPngs");
    UpgradeSprites::Pick(hotDogDoubleRotyPngs, level(GCC::Rest2_HotDogRotyUpgrade), activeHotDogBunTopSprite, *this,
                         "hotDogDoubleRotyPngs");
    UpgradeSprites::Pick(hotDogMeatPngs, level(GCC::Rest2_HotDogMeatUpgrade), activecurrentHotDogSausageSprite, *this,
                         "hotDogMeatPngs");
    UpgradeSprites::Pick(chakniPngs, level(GCC::Rest2_ChakniUpgrade), activeKetchupSprite, *this, "chakniPngs");
    UpgradeSprites::Pick(aloganoChipsPngs, level(GCC::Rest2_AloganoChipsUpgrade), activeFriesSprite, *this,
                         "aloganoChipsPngs");
    UpgradeSprites::Pick(drinksPngs, level(GCC::Rest2_DrinkGlassUpgrade), activeJuiceSprite, *this, "drinksPngs");
}

void Restaurant2ServingItemsController::OnDestroyed() {
    // Cleared only while it still points here, so a replacement that has already claimed the
    // pointer keeps it.
    if (InstanceRestaurant2 == this) InstanceRestaurant2 = nullptr;
    ServingItemsController::OnDestroyed();
}

// The result points at this object's own strings, so it must not outlive the controller. The
// addresses also identify the layers for GrantSpriteToOrderItems.
std::vector<const std::string*> Restaurant2ServingItemsController::Layers(const ServeItem* serveItem) const {
    // Tested first so that a null request cannot match a dish field that is itself null.
    if (serveItem == nullptr) return {};
    const std::string* bottom = &activeBurgerBunBottomSprite;
    const std::string* patty = &activePattySprite;
    const std::string* top = &activeBurgerTopSprite;
    if (serveItem == burgerMeat) return {bottom, patty, top};
    if (serveItem == burgerMeatShenayPary) return {bottom, patty, &activeGreenLeavesSprite, top};
    if (serveItem == burgerMeatPaneer) return {bottom, patty, &activeCheeseSprite, top};
    if (serveItem == burgerMeatSheenayParyPaneer) return {bottom, patty, &activeCheeseSprite, &activeGreenLeavesSprite, top};
    if (serveItem == hotDogMeat)
        return {&activeHotDogBunBttomSprite, &activeHotDogBunTopSprite, &activecurrentHotDogSausageSprite};
    if (serveItem == hotDogMeatChakni)
        return {&activeHotDogBunBttomSprite, &activeHotDogBunTopSprite, &activecurrentHotDogSausageSprite,
                &activeKetchupSprite};
    if (serveItem == aloganoChips) return {&activeFriesSprite};
    if (serveItem == drink) return {&activeJuiceSprite};
    return {};
}

void Restaurant2ServingItemsController::GrantSpriteToOrderItems(engine::SceneObject* order, const ServeItem* serveItem,
                                                                engine::SceneObject* parentObject) {
    const std::vector<const std::string*> layers = Layers(serveItem);
    // The bun top stands as high as it does on a plate holding the same
    // layers, so every filling shows between the halves.
    const bool burger = !layers.empty() && layers.back() == &activeBurgerTopSprite;
    // One rise for each layer between the halves: a plain burger has 3 layers, so 3 - 2 = 1 rise
    // or 10 px; with cheese and lettuce, 5 layers give 3 rises or 30 px. The burger test also
    // keeps the unsigned subtraction from wrapping on an empty or one-layer list.
    const float rise = burger ? Restaurant2_BurgerPlate::kTopRise * static_cast<float>(layers.size() - 2) : 0.0f;
    for (const std::string* sprite : layers) {
        engine::SceneObject* layer = InstantiateAndPositionAppropriateSprite(order, *sprite, parentObject);
        if (layer == nullptr) continue;
        // Compares addresses, not text, so two layers that share a sprite name are still told
        // apart.
        if (sprite == &activeBurgerTopSprite) layer->localPosition.y += rise;
        if (sprite == &activeHotDogBunTopSprite) layer->localPosition.y += Restaurant2_HotDogPlate::kTopRise;
    }
}
