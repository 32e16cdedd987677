/*
 * Holds the donut shop's dishes and turns a dish into the stack of pictures shown for an order.
 * The constructor looks the dishes up, OnCreated picks the current sprites by upgrade level, and
 * Layers combines the two for GrantSpriteToOrderItems. OnCreated must therefore run before an
 * order is drawn. Plates reach the dishes through InstanceRestaurant3, which is set in OnCreated
 * and cleared in OnDestroyed.
 */
#include "kitchen/restaurants/donut/Restaurant3ServingItemsController.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "kitchen/UpgradeSprites.h"
#include "model/ServeItemCatalog.h"

namespace {
// The lookups use this table number together with the name, so every dish below comes from table
// 3.
constexpr int kTable = 3;
const ServeItem* Dish(const char* name) { return ServeItemCatalog::Instance().Find(kTable, name); }
}  // namespace

// Dishes are looked up at construction, so the pointers are ready before OnCreated publishes the
// controller to the plates. The names are lookup keys and must match the catalog's spelling,
// "waffars" included.
Restaurant3ServingItemsController::Restaurant3ServingItemsController()
    : drink(Dish("drink")),
      sweetPastriesCream(Dish("sweetPastriesCream")),
      sweetPastriesCreamJelly(Dish("sweetPastriesCreamJelly")),
      sweetPastriesCreamJellyCoconut(Dish("sweetPastriesCreamJellyCoconut")),
      donut(Dish("donut")),
      donutsChocolate(Dish("donutsChocolate")),
      donutsChocolateSprinkles(Dish("donutsChocolateSprinkles")),
      donutStrawberryCream(Dish("donutStrawberryCream")),
      donutStrawberryCreamSprinkles(Dish("donutStrawberryCreamSprinkles")),
      waffars(Dish("waffars")) {}

void Restaurant3ServingItemsController::OnCreated() {
    ServingItemsController::OnCreated();
    InstanceRestaurant3 = this;
    using GCC = GameConstentController;
    // Reads the levels once, at creation. A later change to a stored level does not reach the
    // current sprites through this code.
    const auto level = [](const std::string& key) { return GameBusinessModel::Get_Int_PreferenceValue(key, 0); };
    // Each call pairs one sprite list with its own upgrade key and writes the choice into the
    // matching current field, which Layers later points to. The last argument repeats the list's
    // name as text, so rename both together.
    UpgradeSprites::Pick(milkshakeSprites, level(GCC::Rest3_milkshakeUpgrade), currentMilkShakeSprite, *this, "milkshakeSprites");
    UpgradeSprites::Pick(pastriesSprites, level(GCC::Rest3_pastriesSpritesUpgrade), currentPastriesSprite, *this, "pastriesSprites");
    UpgradeSprites::Pick(pastriesCreamSprites, level(GCC::Rest3_pastriesCreamSpritesUpgrade), currentPastriesCreamSprite, *this, "pastriesCreamSprites");
    UpgradeSprites::Pick(pastriesJellySprites, level(GCC::Rest3_pastriesJellySpritesUpgrade), currentPastriesJellySprites, *this, "pastriesJellySprites");
    UpgradeSprites::Pick(pastriesCoconutSprites, level(GCC::Rest3_pastriesCoconutSpritesUpgrade), currentPastriesCoconutSprites, *this, "pastriesCoconutSprites");
    UpgradeSprites::Pick(donutSprites, level(GCC::Rest3_donutUpgrade), currentDonutSprites, *this, "donutSprites");
    UpgradeSprites::Pick(donutsChocolateSprites, level(GCC::Rest3_donutsChocolateUpgrade), currentDonutChocolateSprites, *this, "donutsChocolateSprites");
    UpgradeSprites::Pick(donutSprinklesSprites, level(GCC::Rest3_donutSprinklesUpgrade), currentDonutSprinklesSprites, *this, "donutSprinklesSprites");
    UpgradeSprites::Pick(donutStrawberryCreamSprites, level(GCC::Rest3_donutStrawberryCreamUpgrade), currentDonutStrawberryCreamSprites, *this, "donutStrawberryCreamSprites");
    // The sprinkles for strawberry cream have their own list and field.
    // currentDonuttSprinklesSprites, with a double t, is not the currentDonutSprinklesSprites used
    // on chocolate.
    UpgradeSprites::Pick(donutStrawSprinklesSprites, level(GCC::Rest3_donutStrawSprinklesUpgrade), currentDonuttSprinklesSprites, *this, "donutStrawSprinklesSprites");
    UpgradeSprites::Pick(waffersSprites, level(GCC::Rest3_waffersSpritesUpgrade), currentWafferSprites, *this, "waffersSprites");
}

void Restaurant3ServingItemsController::OnDestroyed() {
    // Cleared only while it still points here. If a newer controller has already claimed the
    // pointer, destroying the older one must leave it alone.
    if (InstanceRestaurant3 == this) InstanceRestaurant3 = nullptr;
    ServingItemsController::OnDestroyed();
}

// Dishes are recognised by address, not by name, so the caller must pass the same catalog object
// the constructor found. The result points at this controller's own strings: it copies no text,
// and must not be used after the controller is gone.
std::vector<const std::string*> Restaurant3ServingItemsController::Layers(const ServeItem* serveItem) const {
    // Without this test a null argument would match any dish member that is itself null.
    if (serveItem == nullptr) return {};
    const std::string* donutPlate = &DonutPlates;
    const std::string* ring = &currentDonutSprites;
    const std::string* pastryPlate = &pastriesPlates;
    const std::string* pastry = &currentPastriesSprite;
    const std::string* cream = &currentPastriesCreamSprite;
    const std::string* jelly = &currentPastriesJellySprites;
    if (serveItem == drink) return {&currentMilkShakeSprite};
    if (serveItem == sweetPastriesCream) return {pastryPlate, pastry, cream};
    if (serveItem == sweetPastriesCreamJelly) return {pastryPlate, pastry, cream, jelly};
    // The longest stack, five layers: plate, pastry, cream, jelly, coconut. The order matters, as
    // the caller creates the pictures in this sequence.
    if (serveItem == sweetPastriesCreamJellyCoconut) return {pastryPlate, pastry, cream, jelly, &currentPastriesCoconutSprites};
    if (serveItem == donut) return {donutPlate, ring};
    if (serveItem == donutsChocolate) return {donutPlate, ring, &currentDonutChocolateSprites};
    if (serveItem == donutsChocolateSprinkles) return {donutPlate, ring, &currentDonutChocolateSprites, &currentDonutSprinklesSprites};
    if (serveItem == donutStrawberryCream) return {donutPlate, ring, &currentDonutStrawberryCreamSprites};
    // Uses the strawberry set of sprinkles, unlike the chocolate dish above.
    if (serveItem == donutStrawberryCreamSprinkles)
        return {donutPlate, ring, &currentDonutStrawberryCreamSprites, &currentDonuttSprinklesSprites};
    if (serveItem == waffars) return {&WafferPlates, &currentWafferSprites};
    return {};
}

void Restaurant3ServingItemsController::GrantSpriteToOrderItems(engine::SceneObject* order, const ServeItem* serveItem,
                                                                engine::SceneObject* parentObject) {
    // One picture is created per layer, in list order. A donut with chocolate gives three calls:
    // plate, ring, chocolate. An unknown dish gives an empty list and so no calls.
    for (const std::string* sprite : Layers(serveItem)) InstantiateAndPositionAppropriateSprite(order, *sprite, parentObject);
}
