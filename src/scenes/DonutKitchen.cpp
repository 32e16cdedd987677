/*
 * Lays out the donut shop's stations on a counter and registers them with the controllers that run
 * the kitchen. Small helpers dress one station each, and BuildDonutKitchen calls them with
 * positions and unlock values, keeping the results in a DonutKitchen. The last step copies those
 * pointers into the stove, plate, holder and product lists. Two orders matter throughout: children
 * added later are drawn over earlier ones, and stations earlier in a list are preferred by
 * arriving items.
 */
#include "scenes/DonutKitchen.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/ItemTreshController.h"
#include "kitchen/restaurants/donut/Restaurant3DonutPlate.h"
#include "kitchen/restaurants/donut/Restaurant3GameStoveController.h"
#include "kitchen/restaurants/donut/Restaurant3PestriesPlate.h"
#include "kitchen/restaurants/donut/Restaurant3PlateController.h"
#include "kitchen/restaurants/donut/Restaurant3ProductController.h"
#include "kitchen/restaurants/donut/Restaurant3RedyMadeServeItemControler.h"
#include "kitchen/restaurants/donut/Restaurant3ServingItemsController.h"
#include "kitchen/restaurants/donut/Restaurant3_Chocolate.h"
#include "kitchen/restaurants/donut/Restaurant3_CoConut.h"
#include "kitchen/restaurants/donut/Restaurant3_Donut.h"
#include "kitchen/restaurants/donut/Restaurant3_DountStove.h"
#include "kitchen/restaurants/donut/Restaurant3_DrinkGlassHolder.h"
#include "kitchen/restaurants/donut/Restaurant3_Manager.h"
#include "kitchen/restaurants/donut/Restaurant3_Pestries.h"
#include "kitchen/restaurants/donut/Restaurant3_PestriesStove.h"
#include "kitchen/restaurants/donut/Restaurant3_Sprinkles.h"
#include "kitchen/restaurants/donut/Restaurant3_StraberryCream.h"
#include "kitchen/restaurants/donut/Restaurant3_Waffer.h"
#include "kitchen/restaurants/donut/Restaurant3_WaffersHolder.h"
#include "kitchen/restaurants/donut/Restaurant3_WaffersMaker.h"
#include "kitchen/restaurants/donut/Restuarant3_DrinkGlass.h"
#include "kitchen/restaurants/donut/Restuarant3_DrinkMaker.h"
#include "kitchen/restaurants/donut/Restuarant3_Jelly.h"
#include "kitchen/restaurants/donut/Restuarant3_WhiteCream.h"
#include "level/UserController.h"
#include "model/ServeItemCatalog.h"
#include "scenes/KitchenParts.h"

using engine::SceneObject;
using engine::Vec2;

using namespace kitchenparts;

namespace {

// The two lines of the counter: donuts in front, pastries behind.
constexpr float kFrontRow = -465.0f;
// The rows are 145 apart. A fryer 110 high in front reaches up to -410 and an oven 120 high behind
// reaches down to -380, which leaves 30 between them.
constexpr float kBackRow = -320.0f;
// The table number under which the drink and the wafer are looked up in the ServeItemCatalog.
constexpr int kTable = 3;
// Levels that bring each part of the menu into the kitchen.
// (each one is taught on its first level, in the order of the guidance).
constexpr int kStrawberryLevel = 1;
// Shared by the pastry dough, the ovens, the pastry plates and the white cream, so that the whole
// basic pastry line arrives on one level.
constexpr int kPastryLevel = 2;
constexpr int kChocolateLevel = 3;
constexpr int kJellyLevel = 4;
constexpr int kSprinklesLevel = 5;
constexpr int kWaferLevel = 6;
constexpr int kCoconutLevel = 7;

// A plate of this kitchen: 160x100, its items 14 px above its middle.
template <class PlateKind>
PlateKind* PlateSlot(SceneObject* counter, const std::string& name, const std::string& stem, Vec2 position,
                     int unlockNumber, int unlockLevel) {
    // `unlockNumber` is the plate upgrade that opens the plate (0: from the start) and
    // `unlockLevel` the game level that brings it; the two conditions are separate.
    auto* plate = PlateAt<PlateKind>(counter, name, stem, position, {160.0f, 100.0f}, 14.0f, unlockNumber, unlockLevel);
    plate->isPlate1 = true;
    return plate;
}

// `i` sets the oven's column and the upgrade that opens it: oven 0 stands at x -610 from the
// start, oven 2 at x -310 from upgrade 2. The object names count from 1. Any timer is already a
// child when the door is added, so it would end up behind the door if it were not moved to the end
// again.
Restaurant3_PestriesStove* Oven(SceneObject* counter, int i, int unlockLevel) {
    SceneObject* object = Place(counter, "Oven" + std::to_string(i + 1), {-610.0f + 150.0f * i, kBackRow}, {140.0f, 120.0f});
    auto* oven = object->AddComponent<Restaurant3_PestriesStove>();
    DressStove(*oven, *object, "donut/oven", i, 0.0f);
    oven->levelToUnlock = unlockLevel;
    // The door is drawn over the pastry (which arrives as the first child).
    SceneObject* door = Place(object, "Door", {0.0f, -4.0f}, {120.0f, 90.0f});
    oven->ovenDoor = Picture(door, "donut/oven_door_open_0");
    // Levels takes the stem of a sprite name, while Picture above takes the full name with its
    // level suffix. The open and closed sets have to stay in step, since both are pictures of the
    // same door at the same upgrades.
    oven->ovenOpenDoorUpgrade = Levels("donut/oven_door_open");
    oven->ovenCloseDoorUpgrade = Levels("donut/oven_door_closed");
    // The timer stays on top of the door.
    if (SceneObject* timer = oven->timer.Get()) timer->SetAsLastSibling();
    return oven;
}

// Builds the machine, its single holder and the glass as one group. The glass points to its
// machine and holder, and the machine points back to the glass, so all three must exist before the
// links are set.
void MilkshakeStation(SceneObject* counter, DonutKitchen& kitchen) {
    SceneObject* machineObject = Place(counter, "MilkshakeMachine", {875.0f, -330.0f}, {130.0f, 210.0f});
    auto* machine = machineObject->AddComponent<Restuarant3_DrinkMaker>();
    machine->thisItemImage = Picture(machineObject, "donut/milkshake_machine_0");
    machine->advanceSprite = Levels("donut/milkshake_machine");
    machine->levelNumberToUnlockThisItem = 1;
    // One glass comes out of each run, which suits the single holder; the waffle iron uses the
    // opposite setting.
    machine->oneItemDevlivery = true;
    // RoundTimer returns the fill image and gives the whole timer object through its last
    // argument, so `timer` is null until that call is done and must be read after it.
    SceneObject* timer = nullptr;
    machine->durationCounterFillImage =
        RoundTimer(machineObject, {50.0f, 90.0f}, "kitchen/timer_back_cooking", "kitchen/timer_fill_cooking", timer);
    machine->durationTimer = timer;

    SceneObject* holderObject = Place(machineObject, "GlassHolder", {0.0f, -60.0f}, {90.0f, 90.0f});
    auto* holder = holderObject->AddComponent<Restaurant3_DrinkGlassHolder>();

    SceneObject* glassObject = Place(machineObject, "GlassTemplate", {0.0f, -70.0f}, {70.0f, 100.0f});
    auto* glass = glassObject->AddComponent<Restuarant3_DrinkGlass>();
    glass->thisItemImage = Picture(glassObject, "donut/milkshake_0", true);
    // Two picture sets for one glass: the empty ones here, and the full ones below for when it
    // stands on the holder.
    glass->advanceSprite = Levels("donut/milkshake_empty");
    glass->itemUpgradeImagesOnHolder = Levels("donut/milkshake");
    // Added before the front of the glass, so the drink shows between the back and the front
    // pictures. At 50x70 it stays inside the 70x100 glass, and its vertical fill lets the level
    // rise.
    SceneObject* fillObject = Place(glassObject, "Fill", {0.0f, -8.0f}, {50.0f, 70.0f});
    glass->itemFillImage = Picture(fillObject, "donut/milkshake_fill_0");
    glass->itemFillImage->fillMethod = engine::FillMethod::Vertical;
    glass->itemFillUpgrades = Levels("donut/milkshake_fill");
    SceneObject* frontObject = Place(glassObject, "Front", {0.0f, 0.0f}, {70.0f, 100.0f});
    glass->frontSideGlassImage = Picture(frontObject, "donut/milkshake_front_0");
    glass->glassFrontSideUpgarde = Levels("donut/milkshake_front");
    // The key has to be spelt as the catalogue spells it; the same goes for the wafer's key below.
    glass->serveIdentifier = ServeItemCatalog::Instance().Find(kTable, "drink");
    glass->itemMaker = machine;
    glass->holderOfItem = holder;
    // The glass stays inactive on the machine; the machine gets it as readyMadeServeItem to work
    // from.
    glassObject->SetActive(false);
    machine->readyMadeServeItem = glass;

    kitchen.milkshakeMachine = machine;
    kitchen.milkshakeHolder = holder;
    kitchen.milkshake = glass;
}

// Follows the pattern of the milkshake station, with a lid that has open and closed pictures and
// three spots in place of one holder. The spots go straight into kitchen.waferSpots as they are
// made.
void WaffleStation(SceneObject* counter, DonutKitchen& kitchen, int unlockLevel) {
    SceneObject* ironObject = Place(counter, "WaffleIron", {735.0f, -330.0f}, {130.0f, 150.0f});
    auto* iron = ironObject->AddComponent<Restaurant3_WaffersMaker>();
    iron->thisItemImage = Picture(ironObject, "donut/waffle_iron_0", true);
    iron->advanceSprite = Levels("donut/waffle_iron");
    iron->levelNumberToUnlockThisItem = unlockLevel;
    // A run bakes one wafer per iron level, one for each spot it has.
    iron->oneItemDevlivery = false;
    SceneObject* lid = Place(ironObject, "Lid", {0.0f, 30.0f}, {120.0f, 70.0f});
    iron->ovenDoorView = Picture(lid, "donut/waffle_lid_open_0");
    iron->openDoor = Levels("donut/waffle_lid_open");
    iron->closedDoor = Levels("donut/waffle_lid_closed");
    SceneObject* timer = nullptr;
    iron->durationCounterFillImage =
        RoundTimer(ironObject, {50.0f, 80.0f}, "kitchen/timer_back_cooking", "kitchen/timer_fill_cooking", timer);
    iron->durationTimer = timer;

    // Offsets from the iron, which stands at (735, -330): the spots land at x 680, 750 and 820 and
    // y -470, close to the front row. They are 70 wide and 70 apart, so they touch without
    // overlapping.
    const float spotX[] = {-55.0f, 15.0f, 85.0f};
    for (int i = 0; i < 3; ++i) {
        SceneObject* spotObject =
            Place(ironObject, "WaferSpot" + std::to_string(i + 1), {spotX[i], -140.0f}, {70.0f, 60.0f});
        Picture(spotObject, "donut/wafer_spot");
        auto* spot = spotObject->AddComponent<Restaurant3_WaffersHolder>();
        // Spot 0 is open from the start, and each upgrade of the iron opens one more, in step with
        // the extra wafer a run then bakes.
        spot->unlockNo = i;
        kitchen.waferSpots.push_back(spot);
    }

    SceneObject* waferObject = Place(ironObject, "WaferTemplate", {0.0f, -60.0f}, {70.0f, 60.0f});
    auto* wafer = waferObject->AddComponent<Restaurant3_Waffer>();
    wafer->thisItemImage = Picture(waferObject, "donut/wafer_0", true);
    wafer->advanceSprite = Levels("donut/wafer");
    // The same set as above: a wafer looks alike on the iron and on its spot, unlike the glass.
    wafer->itemUpgradeImagesOnHolder = Levels("donut/wafer");
    wafer->serveIdentifier = ServeItemCatalog::Instance().Find(kTable, "waffars");
    // No single holder is set on the wafer; the three spots are offered through the holders' list
    // instead.
    wafer->itemMaker = iron;
    waferObject->SetActive(false);
    iron->readyMadeServeItem = wafer;

    kitchen.waffleIron = iron;
    kitchen.wafer = wafer;
}

}  // namespace

DonutKitchen BuildDonutKitchen(SceneObject& parent, UserController* customers) {
    // Opened before the first component is added and closed when the function returns, so it spans
    // both the placing and the wiring.
    engine::HookBatch batch;
    DonutKitchen kitchen;

    // Has to run first: it gives the counter that the stations are placed on and fills the
    // controllers in `kitchen`, one of which is dereferenced in the next statement.
    SceneObject* counter = OpenKitchen(parent, kitchen, {-880.0f, -430.0f});

    Restaurant3ServingItemsController& pictures = *kitchen.servingItems;
    // Pictures for served items, one set per finished product, so a plate with a topping has a set
    // of its own instead of a topping drawn over a plain one.
    pictures.milkshakeSprites = Levels("donut/milkshake");
    pictures.pastriesSprites = Levels("donut/pastry_plate");
    pictures.pastriesCreamSprites = Levels("donut/cream_plate");
    pictures.pastriesJellySprites = Levels("donut/jelly_plate");
    pictures.pastriesCoconutSprites = Levels("donut/coconut_plate");
    pictures.donutSprites = Levels("donut/donut_plate");
    pictures.donutsChocolateSprites = Levels("donut/chocolate_plate");
    pictures.donutSprinklesSprites = Levels("donut/sprinkles_plate");
    pictures.donutStrawberryCreamSprites = Levels("donut/strawberry_plate");
    // The same set as donutSprinklesSprites, so a donut with sprinkles looks alike over chocolate
    // and over strawberry cream.
    pictures.donutStrawSprinklesSprites = Levels("donut/sprinkles_plate");
    pictures.waffersSprites = Levels("donut/wafer");
    // The empty dishes are single sprite names, not sets, so these pictures stay at level 0
    // whatever the upgrades.
    pictures.DonutPlates = "donut/ring_dish_0";
    pictures.pastriesPlates = "donut/pastry_dish_0";
    pictures.WafferPlates = "donut/wafer_spot";

    // The donut line, in front.
    kitchen.donut = HeadItemSource<Restaurant3_Donut>(counter, "Donut", "donut/donut", {-750.0f, kFrontRow}, 1);
    // Two fryers work from the start and the third needs upgrade 1. They use the same x formula as
    // the ovens, which keeps the two rows in columns: -610, -460 and -310.
    const int fryerUnlock[] = {0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        SceneObject* object = Place(counter, "Fryer" + std::to_string(i + 1), {-610.0f + 150.0f * i, kFrontRow},
                                    {140.0f, 110.0f});
        auto* fryer = object->AddComponent<Restaurant3_DountStove>();
        DressStove(*fryer, *object, "donut/fryer", fryerUnlock[i], 14.0f);
        kitchen.fryers.push_back(fryer);
    }
    // Two plates from the start and the third at upgrade 2, so upgrade 1 adds no donut plate. The
    // plates stand at x -150, 15 and 180, with 5 between them.
    const int donutPlateUnlock[] = {0, 0, 2};
    for (int i = 0; i < 3; ++i)
        kitchen.donutPlates.push_back(PlateSlot<Restaurant3DonutPlate>(
            counter, "DonutPlate" + std::to_string(i + 1), "donut/ring_dish", {-150.0f + 165.0f * i, kFrontRow - 10.0f},
            donutPlateUnlock[i], 1));
    kitchen.chocolate = AddOnSourceAt<Restaurant3_Chocolate>(counter, "Chocolate", "donut/chocolate", {355.0f, kFrontRow},
                                                           kChocolateLevel);
    kitchen.strawberryCream = AddOnSourceAt<Restaurant3_StraberryCream>(
        counter, "StrawberryCream", "donut/strawberry", {480.0f, kFrontRow}, kStrawberryLevel);
    kitchen.sprinkles =
        AddOnSourceAt<Restaurant3_Sprinkles>(counter, "Sprinkles", "donut/sprinkles", {605.0f, kFrontRow}, kSprinklesLevel);

    // The pastry line, behind.
    kitchen.pastry =
        HeadItemSource<Restaurant3_Pestries>(counter, "Pastry", "donut/pastry", {-750.0f, kBackRow}, kPastryLevel);
    for (int i = 0; i < 3; ++i) kitchen.ovens.push_back(Oven(counter, i, kPastryLevel));
    // Here the index is the upgrade: one pastry plate at first, a second at upgrade 1 and a third
    // at upgrade 2.
    for (int i = 0; i < 3; ++i)
        kitchen.pastryPlates.push_back(PlateSlot<Restaurant3PestriesPlate>(
            counter, "PastryPlate" + std::to_string(i + 1), "donut/pastry_dish", {-150.0f + 165.0f * i, kBackRow},
            i, kPastryLevel));
    kitchen.whiteCream =
        AddOnSourceAt<Restuarant3_WhiteCream>(counter, "WhiteCream", "donut/cream", {355.0f, kBackRow}, kPastryLevel);
    // The white cream also carries the plate pictures with cream on, the same set as
    // pastriesCreamSprites; keep the two alike.
    kitchen.whiteCream->whiteCreamUpgrades = Levels("donut/cream_plate");
    kitchen.jelly = AddOnSourceAt<Restuarant3_Jelly>(counter, "Jelly", "donut/jelly", {480.0f, kBackRow}, kJellyLevel);
    kitchen.coconut =
        AddOnSourceAt<Restaurant3_CoConut>(counter, "Coconut", "donut/coconut", {605.0f, kBackRow}, kCoconutLevel);

    WaffleStation(counter, kitchen, kWaferLevel);
    MilkshakeStation(counter, kitchen);

    // Wiring: the lists are the order of preference.
    WireKitchen(kitchen, customers);
    // Fryers and ovens share one list, as both kinds of plate do below. Within each kind the left
    // one comes first, so it is preferred.
    for (auto* fryer : kitchen.fryers) kitchen.stoves->Stove.emplace_back(fryer);
    for (auto* oven : kitchen.ovens) kitchen.stoves->Stove.emplace_back(oven);
    for (auto* plate : kitchen.donutPlates) kitchen.plates->plates.emplace_back(plate);
    for (auto* plate : kitchen.pastryPlates) kitchen.plates->plates.emplace_back(plate);
    // The glass holder and the wafer spots share one list too, with the glass holder at its head.
    kitchen.holders->container.emplace_back(kitchen.milkshakeHolder);
    for (auto* spot : kitchen.waferSpots) kitchen.holders->container.emplace_back(spot);
    // The waffle iron is listed with the sources: the player starts it.
    kitchen.products->clickItems = {kitchen.donut,  kitchen.chocolate, kitchen.strawberryCream, kitchen.sprinkles,
                                    kitchen.pastry, kitchen.whiteCream, kitchen.jelly,          kitchen.coconut,
                                    kitchen.waffleIron};
    return kitchen;
}
