/*
 * Holds the seafood dishes and turns an ordered dish into a stack of sprites. The constructor
 * looks the dishes up in the catalogue, OnCreated publishes the controller and picks the sprites
 * for the saved upgrade levels, and GrantSpriteToOrderItems draws what Layers lists. The fish and
 * lobster plates take their dishes from InstanceRestaurant4, so this controller has to be created
 * before their setup step.
 */
#include "kitchen/restaurants/seafood/Restaurant4ServingItemsController.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "kitchen/UpgradeSprites.h"
#include "model/ServeItemCatalog.h"

namespace {
// Every lookup below is confined to this table number.
constexpr int kTable = 4;
const ServeItem* Dish(const char* name) { return ServeItemCatalog::Instance().Find(kTable, name); }
}  // namespace

// These pointers serve as the dishes' identities: Layers compares addresses, not names, so an
// order must carry the same catalogue object.
Restaurant4ServingItemsController::Restaurant4ServingItemsController()
    : wine(Dish("wine")),
      loobster(Dish("loobster")),
      loobsterAsparagus(Dish("loobsterAsparagus")),
      loobsterVinager(Dish("loobsterVinager")),
      loobsterAsparagusVinager(Dish("loobsterAsparagusVinager")),
      fish(Dish("fish")),
      fishLemon(Dish("fishLemon")),
      fishMines(Dish("fishMines")),
      fishLemonMinies(Dish("fishLemonMinies")),
      mixVegitable(Dish("mixVegitable")) {}

void Restaurant4ServingItemsController::OnCreated() {
    ServingItemsController::OnCreated();
    InstanceRestaurant4 = this;
    using GCC = GameConstentController;
    // A level that was never saved counts as 0. The name passed as the last argument is that of
    // the sprite list being read.
    const auto pick = [this](const std::vector<std::string>& sprites, const std::string& key, std::string& current,
                             const char* what) {
        UpgradeSprites::Pick(sprites, GameBusinessModel::Get_Int_PreferenceValue(key, 0), current, *this, what);
    };
    pick(wineGlassSprites, GCC::Rest4_WineUpgrade, currentWineSprite, "wineGlassSprites");
    pick(loobsterSprites, GCC::Rest4_LoobsterUpgrade, currentLoobsterSprite, "loobsterSprites");
    pick(Asparagusprites, GCC::Rest4_AsparagusUpgrade, currentAsparagusSprite, "Asparagusprites");
    pick(vinagerSprites, GCC::Rest4_VinagerUpgrade, currentvinagerSprites, "vinagerSprites");
    pick(lemonSprites, GCC::Rest4_LemonUpgrade, currentlemonSprites, "lemonSprites");
    pick(MiniesSprites, GCC::Rest4_MiniesUpgrade, currentMiniesSprites, "MiniesSprites");
    // The fruit salad bowl, its holder and the mixer read this same key, so the order picture
    // follows the same level as they do.
    pick(mixVegitableSprites, GCC::Rest4_FruitMix_MachineUpgrade, currentMixVegitableSprites, "mixVegitableSprites");
    pick(fishSprites, GCC::Rest4_FishUpgrade, currentFishSprites, "fishSprites");
}

void Restaurant4ServingItemsController::OnDestroyed() {
    // Clears the pointer only if it is still ours, so a newer controller that has already claimed
    // it stays reachable.
    if (InstanceRestaurant4 == this) InstanceRestaurant4 = nullptr;
    ServingItemsController::OnDestroyed();
}

std::vector<const std::string*> Restaurant4ServingItemsController::Layers(const ServeItem* serveItem) const {
    // Must precede the comparisons, or a null order would match any dish pointer that is itself
    // null.
    if (serveItem == nullptr) return {};
    // The layers are addresses of this controller's members, not copies, so the returned list must
    // not be kept after the controller is destroyed.
    const std::string* lobsterPlate = &loobsterPlates;
    const std::string* lobster = &currentLoobsterSprite;
    const std::string* fishPlate = &fishPlates;
    const std::string* grilledFish = &currentFishSprites;
    if (serveItem == wine) return {&currentWineSprite};
    if (serveItem == loobster) return {lobsterPlate, lobster};
    if (serveItem == loobsterAsparagus) return {lobsterPlate, lobster, &currentAsparagusSprite};
    if (serveItem == loobsterVinager) return {lobsterPlate, lobster, &currentvinagerSprites};
    // The fullest lobster dish gives four layers: plate, lobster, asparagus, vinegar sauce.
    if (serveItem == loobsterAsparagusVinager)
        return {lobsterPlate, lobster, &currentAsparagusSprite, &currentvinagerSprites};
    if (serveItem == fish) return {fishPlate, grilledFish};
    if (serveItem == fishLemon) return {fishPlate, grilledFish, &currentlemonSprites};
    if (serveItem == fishMines) return {fishPlate, grilledFish, &currentMiniesSprites};
    if (serveItem == fishLemonMinies) return {fishPlate, grilledFish, &currentlemonSprites, &currentMiniesSprites};
    if (serveItem == mixVegitable) return {&currentMixVegitableSprites};
    return {};
}

void Restaurant4ServingItemsController::GrantSpriteToOrderItems(engine::SceneObject* order, const ServeItem* serveItem,
                                                                engine::SceneObject* parentObject) {
    // Sprites are added in list order, bottom first. A null dish or one of another table has no
    // layers, so nothing is added.
    for (const std::string* sprite : Layers(serveItem)) InstantiateAndPositionAppropriateSprite(order, *sprite, parentObject);
}
