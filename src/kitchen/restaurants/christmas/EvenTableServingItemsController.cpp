/*
 * Holds the Christmas table's dishes and turns a dish into the stack of pictures shown on an
 * order. The dish pointers are looked up in the catalogue at construction, and Layers later
 * recognises a dish by comparing pointers, not names. GrantSpriteToOrderItems then adds the layers
 * one at a time, bottom first. Cake plates find the controller through instanceEventTable, which
 * OnCreated sets and OnDestroyed clears.
 */
#include "kitchen/restaurants/christmas/EvenTableServingItemsController.h"

#include "model/ServeItemCatalog.h"

namespace {
// The lookup is tied to the Christmas table's number. A dish passed to Layers must come from the
// same catalogue, because an equal dish at another address would not match.
const ServeItem* Dish(const char* name) { return ServeItemCatalog::Instance().Find(ServeItemCatalog::EventTableNo, name); }
}  // namespace

// The dishes are in place before OnCreated publishes the controller, so a plate that finds it
// through instanceEventTable can read them at once.
EvenTableServingItemsController::EvenTableServingItemsController()
    : fish(Dish("fish")),
      fishOnion(Dish("fishOnion")),
      fishLemonSauce(Dish("fishLemonSauce")),
      fishOnionLemonSauce(Dish("fishOnionLemonSauce")),
      juice(Dish("juice")),
      soup(Dish("soup")),
      soupPotatoes(Dish("soupPotatoes")),
      soupPotatoesGreenLeaf(Dish("soupPotatoesGreenLeaf")),
      soupSauceGreenLeaf(Dish("soupSauceGreenLeaf")),
      soupSauce(Dish("soupSauce")),
      cakeChocolate(Dish("cakeChocolate")),
      cakeChocoGift(Dish("cakeChocoGift")),
      cakeChocoTree(Dish("cakeChocoTree")),
      cakeChocoGingerBread(Dish("cakeChocoGingerBread")),
      cakeChocoSnowMan(Dish("cakeChocoSnowMan")),
      cakeChocoTreeSnowMan(Dish("cakeChocoTreeSnowMan")),
      cakeChocoTreeGingerBread(Dish("cakeChocoTreeGingerBread")),
      cakeChocoGiftSnowMan(Dish("cakeChocoGiftSnowMan")),
      cakeChocoGiftGingerBread(Dish("cakeChocoGiftGingerBread")),
      cakeBlueCream(Dish("cakeBlueCream")),
      cakeBlueCreamGift(Dish("cakeBlueCreamGift")),
      cakeBlueCreamTree(Dish("cakeBlueCreamTree")),
      cakeBlueCreamGingerBread(Dish("cakeBlueCreamGingerBread")),
      cakeBlueCreamSnowMan(Dish("cakeBlueCreamSnowMan")),
      cakeBlueCreamTreeSnowMan(Dish("cakeBlueCreamTreeSnowMan")),
      cakeBlueCreamTreeGingerBread(Dish("cakeBlueCreamTreeGingerBread")),
      cakeBlueCreamGiftSnowMan(Dish("cakeBlueCreamGiftSnowMan")),
      cakeBlueCreamGiftGingerBread(Dish("cakeBlueCreamGiftGingerBread")) {}

void EvenTableServingItemsController::OnCreated() {
    ServingItemsController::OnCreated();
    // A controller created later takes this pointer over from an earlier one.
    instanceEventTable = this;
}

void EvenTableServingItemsController::OnDestroyed() {
    // Cleared only while it still points here: if a new controller was created before this one
    // goes, the new one's claim must survive.
    if (instanceEventTable == this) instanceEventTable = nullptr;
    ServingItemsController::OnDestroyed();
}

// The result points at this controller's own sprite strings, not at copies, so it must not be kept
// longer than the controller.
std::vector<const std::string*> EvenTableServingItemsController::Layers(const ServeItem* serveItem) const {
    // This test comes first because a dish member that is null would otherwise equal a null
    // serveItem and give it a picture.
    if (serveItem == nullptr) return {};
    if (serveItem == fish) return {&fishSP};
    if (serveItem == fishOnion) return {&fishSP, &onionSP};
    if (serveItem == fishLemonSauce) return {&fishSP, &lemonSauceSP};
    if (serveItem == fishOnionLemonSauce) return {&fishSP, &onionSP, &lemonSauceSP};
    if (serveItem == juice) return {&juiceSP};
    if (serveItem == soup) return {&soupBowlSP};
    if (serveItem == soupPotatoes) return {&soupBowlSP, &potatoesSP};
    if (serveItem == soupPotatoesGreenLeaf) return {&soupBowlSP, &potatoesSP, &greenLeafSP};
    if (serveItem == soupSauce) return {&soupBowlSP, &soupSauceSP};
    if (serveItem == soupSauceGreenLeaf) return {&soupBowlSP, &soupSauceSP, &greenLeafSP};
    // A cake: its cream, then a snowman or gingerbread, then a gift or tree.
    struct Cake {
        const ServeItem* dish;
        const std::string* cream;
        // Null when the cake has no such candy, and the same holds for the upper one.
        const std::string* lower;
        const std::string* upper;
    };
    // Nine rows for each cream: the plain cake, four with one candy and four with a pair. The
    // table is not static, since a static one would keep the pointers of the first controller
    // after it is gone.
    const Cake cakes[] = {
        {cakeChocolate, &chocolateCakeSP, nullptr, nullptr},
        {cakeChocoGift, &chocolateCakeSP, nullptr, &giftCandiesSP},
        {cakeChocoTree, &chocolateCakeSP, nullptr, &treeSP},
        {cakeChocoGingerBread, &chocolateCakeSP, &gingerBreadSP, nullptr},
        {cakeChocoSnowMan, &chocolateCakeSP, &snowManSP, nullptr},
        {cakeChocoTreeSnowMan, &chocolateCakeSP, &snowManSP, &treeSP},
        {cakeChocoTreeGingerBread, &chocolateCakeSP, &gingerBreadSP, &treeSP},
        {cakeChocoGiftSnowMan, &chocolateCakeSP, &snowManSP, &giftCandiesSP},
        {cakeChocoGiftGingerBread, &chocolateCakeSP, &gingerBreadSP, &giftCandiesSP},
        {cakeBlueCream, &blueCakeSP, nullptr, nullptr},
        {cakeBlueCreamGift, &blueCakeSP, nullptr, &giftCandiesSP},
        {cakeBlueCreamTree, &blueCakeSP, nullptr, &treeSP},
        {cakeBlueCreamGingerBread, &blueCakeSP, &gingerBreadSP, nullptr},
        {cakeBlueCreamSnowMan, &blueCakeSP, &snowManSP, nullptr},
        {cakeBlueCreamTreeSnowMan, &blueCakeSP, &snowManSP, &treeSP},
        {cakeBlueCreamTreeGingerBread, &blueCakeSP, &gingerBreadSP, &treeSP},
        {cakeBlueCreamGiftSnowMan, &blueCakeSP, &snowManSP, &giftCandiesSP},
        {cakeBlueCreamGiftGingerBread, &blueCakeSP, &gingerBreadSP, &giftCandiesSP},
    };
    for (const Cake& cake : cakes) {
        if (cake.dish != serveItem) continue;
        // For cakeChocoTreeSnowMan this gives chocolateCakeSP, snowManSP, treeSP; for
        // cakeBlueCreamGift the lower candy is null and skipped, leaving blueCakeSP,
        // giftCandiesSP.
        std::vector<const std::string*> layers{cake.cream};
        if (cake.lower) layers.push_back(cake.lower);
        if (cake.upper) layers.push_back(cake.upper);
        return layers;
    }
    return {};
}

void EvenTableServingItemsController::GrantSpriteToOrderItems(engine::SceneObject* order, const ServeItem* serveItem,
                                                              engine::SceneObject* parentObject) {
    // The loop order is the stacking order, so fishOnionLemonSauce adds fish, onion, then lemon
    // sauce. A null or unknown dish has no layers and adds nothing.
    for (const std::string* sprite : Layers(serveItem)) InstantiateAndPositionAppropriateSprite(order, *sprite, parentObject);
}
