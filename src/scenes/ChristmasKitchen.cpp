/*
 * Builds the Christmas event's counter with its cake, fish, soup and juice lines, and wires them
 * to the kitchen's controllers. OpenKitchen comes first, then the order pictures, the front row,
 * the back row and the juice machine. Stations are collected in the returned struct as they are
 * placed, and the final loops copy them into the controllers' lists in order of preference.
 * Toppings go through one helper that gathers them in a single list, which later joins the
 * clickable items.
 */
#include "scenes/ChristmasKitchen.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/ItemTreshController.h"
#include "kitchen/restaurants/christmas/EvenTableGameStoveController.h"
#include "kitchen/restaurants/christmas/EvenTableServingItemsController.h"
#include "kitchen/restaurants/christmas/EvenTable_JuiceHolder.h"
#include "kitchen/restaurants/christmas/EventTablePlateController.h"
#include "kitchen/restaurants/christmas/EventTableProductController.h"
#include "kitchen/restaurants/christmas/EventTableRedyMadeServeHolderController.h"
#include "kitchen/restaurants/christmas/EventTable_Cake.h"
#include "kitchen/restaurants/christmas/EventTable_CakeBlueCream.h"
#include "kitchen/restaurants/christmas/EventTable_CakeChocolate.h"
#include "kitchen/restaurants/christmas/EventTable_CakeChrisTree.h"
#include "kitchen/restaurants/christmas/EventTable_CakePlate.h"
#include "kitchen/restaurants/christmas/EventTable_Fish.h"
#include "kitchen/restaurants/christmas/EventTable_FishLemonSauce.h"
#include "kitchen/restaurants/christmas/EventTable_FishOnion.h"
#include "kitchen/restaurants/christmas/EventTable_FishPlate.h"
#include "kitchen/restaurants/christmas/EventTable_FishStove.h"
#include "kitchen/restaurants/christmas/EventTable_GiftCandies.h"
#include "kitchen/restaurants/christmas/EventTable_GingerBreadCandies.h"
#include "kitchen/restaurants/christmas/EventTable_Juice.h"
#include "kitchen/restaurants/christmas/EventTable_JuiceMaker.h"
#include "kitchen/restaurants/christmas/EventTable_Manager.h"
#include "kitchen/restaurants/christmas/EventTable_SnowCandies.h"
#include "kitchen/restaurants/christmas/EventTable_Soup.h"
#include "kitchen/restaurants/christmas/EventTable_SoupGreenLeaf.h"
#include "kitchen/restaurants/christmas/EventTable_SoupPlate.h"
#include "kitchen/restaurants/christmas/EventTable_SoupPotatos.h"
#include "kitchen/restaurants/christmas/EventTable_SoupSauce.h"
#include "kitchen/restaurants/christmas/EventTable_SoupStove.h"
#include "level/UserController.h"
#include "model/ServeItemCatalog.h"
#include "scenes/KitchenParts.h"

using engine::SceneObject;
using engine::Vec2;

using namespace kitchenparts;

namespace {

constexpr float kFrontRow = -470.0f;
constexpr float kBackRow = -325.0f;
// The event levels that bring each part of the menu onto the counter (the
// level line orders each dish from the same level on).
constexpr int kJuiceLevel = 2;
constexpr int kGiftLevel = 3;
constexpr int kOnionLevel = 4;
// Shared by the soup source, its pot and all three soup plates. The soup toppings follow at levels
// 6, 10 and 13.
constexpr int kSoupLevel = 5;
constexpr int kPotatoesLevel = 6;
constexpr int kBlueCreamLevel = 7;
constexpr int kLemonSauceLevel = 8;
constexpr int kTreeLevel = 9;
constexpr int kSauceLevel = 10;
constexpr int kGingerBreadLevel = 11;
// Level 12 brings nothing new onto the counter, so the numbers jump from 11 to 13.
constexpr int kGreenLeafLevel = 13;
constexpr int kSnowManLevel = 14;

// A plate of this kitchen: 140x100, its items 10 px above its middle.
template <class PlateKind>
PlateKind* PlateSlot(SceneObject* counter, const std::string& name, const std::string& stem, Vec2 position,
                     int unlockNumber, int unlockLevel) {
    // With the 145 step of the cake and fish plates, a width of 140 leaves 5 between neighbours.
    auto* plate = PlateAt<PlateKind>(counter, name, stem, position, {140.0f, 100.0f}, 10.0f, unlockNumber, unlockLevel);
    return plate;
}

// Places a 100x100 topping source, dresses it with its pictures and level, and records it. Any
// Source must suit both DressAddOnSource and the toppings list.
template <class Source>
Source* Topping(SceneObject* counter, ChristmasKitchen& kitchen, const std::string& name, const std::string& stem,
                Vec2 position, int unlockLevel) {
    SceneObject* object = Place(counter, name, position, {100.0f, 100.0f});
    auto* source = object->AddComponent<Source>();
    DressAddOnSource(*source, *object, stem, unlockLevel);
    // The builder ignores the returned pointer, so this list is how it reaches the toppings when
    // it fills clickItems. The order of the calls becomes the order in that list.
    kitchen.toppings.push_back(source);
    return source;
}

// Builds the machine, then its timer, three glass spots and the glass template as children, so
// that all of them move with it. The spots and the machine are stored in the kitchen for the
// builder and its caller.
void JuiceStation(SceneObject* counter, ChristmasKitchen& kitchen) {
    SceneObject* machineObject = Place(counter, "JuiceMachine", {860.0f, -300.0f}, {130.0f, 200.0f});
    auto* machine = machineObject->AddComponent<EventTable_JuiceMaker>();
    machine->thisItemImage = Picture(machineObject, "christmas/juice_machine_0");
    machine->advanceSprite = Levels("christmas/juice_machine");
    machine->levelNumberToUnlockThisItem = kJuiceLevel;
    // False here, with three spots to fill; the burger shop's juice machine has one holder and
    // sets it to true.
    machine->oneItemDevlivery = false;
    // Starts from the first making time, so the component must already have at least one entry
    // when it is added.
    machine->durationToMake = machine->makingTime[0];
    // Filled in by RoundTimer, whose return value is the fill picture; read it only after that
    // call.
    SceneObject* timer = nullptr;
    machine->durationCounterFillImage =
        RoundTimer(machineObject, {55.0f, 85.0f}, "kitchen/timer_back_cooking", "kitchen/timer_fill_cooking", timer);
    machine->durationTimer = timer;

    // The glass spots stand on the front row under the machine and go with it.
    const float spotX[] = {-70.0f, 0.0f, 70.0f};
    // Offsets are relative to the machine: the spots land at 790, 860 and 930 across and at -300 -
    // 165 = -465 down, 5 above the front row's line. Spots 64 wide at a step of 70 leave 6 between
    // them.
    for (int i = 0; i < 3; ++i) {
        SceneObject* spotObject =
            Place(machineObject, "GlassSpot" + std::to_string(i + 1), {spotX[i], -165.0f}, {64.0f, 60.0f});
        Picture(spotObject, "christmas/glass_spot");
        auto* spot = spotObject->AddComponent<EvenTable_JuiceHolder>();
        // The first spot needs no upgrade, the second needs upgrade 1 and the third upgrade 2.
        spot->unlockNo = i;
        kitchen.juiceSpots.push_back(spot);
    }
    // The template for served glasses. It points to its machine, the machine points back to it,
    // and it stays switched off itself.
    SceneObject* glassObject = Place(machineObject, "GlassTemplate", {0.0f, -60.0f}, {60.0f, 80.0f});
    auto* glass = glassObject->AddComponent<EventTable_Juice>();
    glass->thisItemImage = Picture(glassObject, "christmas/juice_0", true);
    glass->itemUpgradeImagesOnHolder = Levels("christmas/juice");
    // The event has its own number in the catalogue, where the burger shop passes 2. Number and
    // name together select the entry.
    glass->serveIdentifier = ServeItemCatalog::Instance().Find(ServeItemCatalog::EventTableNo, "juice");
    glass->itemMaker = machine;
    glassObject->SetActive(false);
    machine->readyMadeServeItem = glass;
    kitchen.juiceMachine = machine;
    kitchen.juiceGlass = glass;
}

}  // namespace

ChristmasKitchen BuildChristmasKitchen(SceneObject& parent, UserController* customers) {
    // Holds back the hooks of all components added below until the function returns, when the
    // lists they may read are complete.
    engine::HookBatch batch;
    ChristmasKitchen kitchen;

    SceneObject* counter = OpenKitchen(parent, kitchen, {-880.0f, -300.0f});

    EvenTableServingItemsController& pictures = *kitchen.servingItems;
    // Each of these fields takes one full picture name, not a stem passed through Levels, so the
    // _0 belongs in the string.
    pictures.juiceSP = "christmas/juice_0";
    pictures.soupBowlSP = "christmas/soup_plate_0";
    pictures.potatoesSP = "christmas/potatoes_plate_0";
    pictures.greenLeafSP = "christmas/green_leaf_plate_0";
    pictures.soupSauceSP = "christmas/sauce_plate_0";
    pictures.fishSP = "christmas/fish_plate_0";
    pictures.onionSP = "christmas/onion_plate_0";
    pictures.lemonSauceSP = "christmas/lemon_sauce_plate_0";
    // Only the two cakes have separate order pictures; the other entries reuse the picture of the
    // item or of its look on the plate.
    pictures.blueCakeSP = "christmas/order_cake_blue";
    pictures.chocolateCakeSP = "christmas/order_cake_chocolate";
    pictures.gingerBreadSP = "christmas/gingerbread_plate_0";
    pictures.snowManSP = "christmas/snowman_plate_0";
    pictures.giftCandiesSP = "christmas/gift_plate_0";
    pictures.treeSP = "christmas/tree_plate_0";

    // Each line runs left to right as the dish is made: its source (and
    // stoves), its toppings, its plates towards the juice machine at the
    // right end. From the first level the fish and cake lines reach across
    // the whole counter; the soup line fills the middle when it comes.
    // In front: the cake, the soup toppings, the cake toppings, the cake plates.
    kitchen.cake = HeadItemSource<EventTable_Cake>(counter, "Cake", "christmas/cake", {-770.0f, kFrontRow}, 1);
    // The soup toppings stand in the front row although soup is cooked behind. Their step of 105
    // leaves 5 between sources 100 wide.
    Topping<EventTable_SoupPotatos>(counter, kitchen, "Potatoes", "christmas/potatoes", {-640.0f, kFrontRow},
                                   kPotatoesLevel);
    Topping<EventTable_SoupSauce>(counter, kitchen, "Sauce", "christmas/sauce", {-535.0f, kFrontRow}, kSauceLevel);
    Topping<EventTable_SoupGreenLeaf>(counter, kitchen, "GreenLeaf", "christmas/green_leaf", {-430.0f, kFrontRow},
                                     kGreenLeafLevel);
    // Chocolate is there from level 1, along with the cake and its plates, so a cake can be topped
    // from the start. The cake toppings run on from here at the same step of 105, from -300 to
    // 225.
    Topping<EventTable_CakeChocolate>(counter, kitchen, "Chocolate", "christmas/chocolate", {-300.0f, kFrontRow}, 1);
    Topping<EventTable_CakeBlueCream>(counter, kitchen, "BlueCream", "christmas/blue_cream", {-195.0f, kFrontRow},
                                      kBlueCreamLevel);
    Topping<EventTable_GiftCandies>(counter, kitchen, "Gift", "christmas/gift", {-90.0f, kFrontRow}, kGiftLevel);
    Topping<EventTable_CakeChrisTree>(counter, kitchen, "Tree", "christmas/tree", {15.0f, kFrontRow}, kTreeLevel);
    Topping<EventTable_GingerBreadCandies>(counter, kitchen, "GingerBread", "christmas/gingerbread", {120.0f, kFrontRow},
                                          kGingerBreadLevel);
    Topping<EventTable_SnowCandies>(counter, kitchen, "SnowMan", "christmas/snowman", {225.0f, kFrontRow}, kSnowManLevel);
    // Two cake plates are there from the start and the third needs upgrade 1. They stand at 370,
    // 515 and 660.
    const int cakePlateUnlock[] = {0, 0, 1};
    for (int i = 0; i < 3; ++i)
        kitchen.cakePlates.push_back(PlateSlot<EventTable_CakePlate>(counter, "CakePlate" + std::to_string(i + 1),
                                                                      "christmas/cake_dish",
                                                                      {370.0f + 145.0f * i, kFrontRow}, cakePlateUnlock[i], 1));

    // Behind: the fish and its stoves, the soup line, the fish toppings and plates.
    kitchen.fish = HeadItemSource<EventTable_Fish>(counter, "Fish", "christmas/fish", {-770.0f, kBackRow}, 1);
    // The index is also the upgrade number: the stove at -635 is there from the start, the one at
    // -500 needs upgrade 1.
    for (int i = 0; i < 2; ++i) {
        auto* stove = StoveAt<EventTable_FishStove>(counter, "FishStove" + std::to_string(i + 1), "christmas/fish_stove",
                                                       {-635.0f + 135.0f * i, kBackRow}, {130.0f, 120.0f}, i, 1);
        // A child of the stove, so it sits at the stove's middle and moves with it. Both stoves
        // get one, and it is left switched on here; the stove holds the pointer through lockImg.
        SceneObject* lock = Place(stove->Owner(), "Lock", {0.0f, 0.0f}, {60.0f, 70.0f});
        Picture(lock, "christmas/lock");
        stove->lockImg = lock;
        kitchen.fishStoves.push_back(stove);
    }
    kitchen.soup = HeadItemSource<EventTable_Soup>(counter, "Soup", "christmas/soup", {-350.0f, kBackRow}, kSoupLevel);
    // With upgrade number 0, the level is the pot's only condition. There is just one, so it is
    // kept as a single pointer and wired without a loop.
    kitchen.soupPot = StoveAt<EventTable_SoupStove>(counter, "SoupPot", "christmas/soup_pot", {-215.0f, kBackRow}, {130.0f, 120.0f}, 0, kSoupLevel);
    // One soup plate comes with the line and upgrades 1 and 2 add one each.
    for (int i = 0; i < 3; ++i)
        kitchen.soupPlates.push_back(PlateSlot<EventTable_SoupPlate>(counter, "SoupPlate" + std::to_string(i + 1),
                                                                      "christmas/soup_dish",
                                                                      {-80.0f + 135.0f * i, kBackRow}, i, kSoupLevel));
    Topping<EventTable_FishOnion>(counter, kitchen, "Onion", "christmas/onion", {320.0f, kBackRow}, kOnionLevel);
    Topping<EventTable_FishLemonSauce>(counter, kitchen, "LemonSauce", "christmas/lemon_sauce", {425.0f, kBackRow},
                                       kLemonSauceLevel);
    // Both fish plates have upgrade number 0 and level 1, so plate upgrades add none here, unlike
    // for cake and soup.
    for (int i = 0; i < 2; ++i)
        kitchen.fishPlates.push_back(PlateSlot<EventTable_FishPlate>(counter, "FishPlate" + std::to_string(i + 1),
                                                                      "christmas/fish_dish",
                                                                      {560.0f + 145.0f * i, kBackRow}, 0, 1));

    // Has to precede the wiring, because the holders' list is filled from juiceSpots, which is
    // empty until this call.
    JuiceStation(counter, kitchen);

    // Wiring: the lists are the order of preference.
    WireKitchen(kitchen, customers);
    // The fish stoves come before the soup pot. Among the plates the order is cake, fish, soup.
    for (auto* stove : kitchen.fishStoves) kitchen.stoves->Stove.emplace_back(stove);
    kitchen.stoves->Stove.emplace_back(kitchen.soupPot);
    for (auto* plate : kitchen.cakePlates) kitchen.plates->plates.emplace_back(plate);
    for (auto* plate : kitchen.fishPlates) kitchen.plates->plates.emplace_back(plate);
    for (auto* plate : kitchen.soupPlates) kitchen.plates->plates.emplace_back(plate);
    for (auto* spot : kitchen.juiceSpots) kitchen.holders->container.emplace_back(spot);
    // The assignment replaces the list's contents, so the toppings must be appended after it; the
    // other way round they would be lost.
    kitchen.products->clickItems = {kitchen.cake, kitchen.fish, kitchen.soup};
    for (auto* topping : kitchen.toppings) kitchen.products->clickItems.emplace_back(topping);
    return kitchen;
}
