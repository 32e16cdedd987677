/*
 * Turns a breakfast dish into the stack of sprites that pictures it in an order. The constructor
 * looks up the dishes in the catalog, and OnCreated turns the stored upgrade levels into current
 * sprite names. GrantSpriteToOrderItems needs both: it matches the dish, lists its layers and has
 * the base class draw them. OnCreated must therefore run before the first order is drawn.
 */
#include "kitchen/restaurants/breakfast/Restauarant1ServingItemsController.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "kitchen/UpgradeSprites.h"
#include "model/ServeItemCatalog.h"

namespace {
constexpr int kTable = 1;
const ServeItem* Dish(const char* name) { return ServeItemCatalog::Instance().Find(kTable, name); }
}  // namespace

Restauarant1ServingItemsController::Restauarant1ServingItemsController()
    : crape(Dish("crape")),
      crapeChocolate(Dish("crapeChocolate")),
      crapeChocolateStraberry(Dish("crapeChocolateStraberry")),
      crapeWhiteCream(Dish("crapeWhiteCream")),
      crapeWhiteBlueBerries(Dish("crapeWhiteBlueBerries")),
      drink(Dish("drink")) {}

void Restauarant1ServingItemsController::OnCreated() {
    InstanceRestauarant1 = this;
    // The base call claims the general Instance; without it only InstanceRestauarant1 would be
    // set.
    ServingItemsController::OnCreated();
    using GCC = GameConstentController;
    // Levels are read once, at creation, so an upgrade stored later does not by itself change the
    // sprites chosen here.
    const auto level = [](const std::string& key) { return GameBusinessModel::Get_Int_PreferenceValue(key, 0); };
    // The result of Pick is ignored: when the list is too short, the current sprite name keeps its
    // earlier value and the other ingredients are still looked up.
    UpgradeSprites::Pick(crapeDiffSprites, level(GCC::Rest1_CrapeUpgrade), currentCrapeSprite, *this, "crapeDiffSprites");
    UpgradeSprites::Pick(chocolateDiffSprites, level(GCC::Rest1_ChocolateUpgrade), currentChocolateSprite, *this,
                         "chocolateDiffSprites");
    UpgradeSprites::Pick(strawberryDiffSprites, level(GCC::Rest1_StrawberyyUpgrade), currentStrawberrySprite, *this,
                         "strawberryDiffSprites");
    UpgradeSprites::Pick(whiteCreamDiffSprites, level(GCC::Rest1_CheeseUpgrade), currentWhiteCreamSprite, *this,
                         "whiteCreamDiffSprites");
    UpgradeSprites::Pick(blueBerriesDifffSprites, level(GCC::Rest1_BlueBerriesUpgrade), currentBlueBerriesSprite, *this,
                         "blueBerriesDifffSprites");
    UpgradeSprites::Pick(coffeeDiffSprites, level(GCC::Rest1_CoffeeUpgrade), currentDrinkSprites, *this,
                         "coffeeDiffSprites");
}

void Restauarant1ServingItemsController::OnDestroyed() {
    if (InstanceRestauarant1 == this) InstanceRestauarant1 = nullptr;
    ServingItemsController::OnDestroyed();
}

void Restauarant1ServingItemsController::GrantSpriteToOrderItems(engine::SceneObject* order, const ServeItem* serveItem,
                                                                 engine::SceneObject* parentObject) {
    // Also keeps a null argument from matching a dish pointer that is itself null.
    if (serveItem == nullptr) return;
    // Holds pointers to the member strings, which avoids copying names; they are used only within
    // this call.
    std::vector<const std::string*> layers;
    // Dishes are compared by address, so serveItem has to be the catalog's own object; a copy with
    // equal contents would match no branch.
    if (serveItem == drink) {
        layers = {&currentDrinkSprites};
    } else if (serveItem == crape) {
        layers = {&crapePlate, &currentCrapeSprite};
    } else if (serveItem == crapeWhiteCream) {
        layers = {&crapePlate, &currentCrapeSprite, &currentWhiteCreamSprite};
    } else if (serveItem == crapeWhiteBlueBerries) {
        // Listed bottom first: this dish makes four layers, with the plate lowest, then crape,
        // cream and blueberries on top. Changing the order changes what covers what.
        layers = {&crapePlate, &currentCrapeSprite, &currentWhiteCreamSprite, &currentBlueBerriesSprite};
    } else if (serveItem == crapeChocolate) {
        layers = {&crapePlate, &currentCrapeSprite, &currentChocolateSprite};
    } else if (serveItem == crapeChocolateStraberry) {
        layers = {&crapePlate, &currentCrapeSprite, &currentChocolateSprite, &currentStrawberrySprite};
    }
    // For an unmatched dish the list is empty and the loop does not run.
    for (const std::string* sprite : layers) InstantiateAndPositionAppropriateSprite(order, *sprite, parentObject);
}
