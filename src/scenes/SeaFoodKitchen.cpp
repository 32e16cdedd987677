/*
 * Lays out the seafood kitchen on one counter and records what it places in a SeaFoodKitchen,
 * which is returned by value. OpenKitchen comes first and supplies the counter and the shared
 * controllers. The two cooking lines and the salad and wine stations then fill the record's
 * pointers and lists. The wiring at the end reads those lists to tell the controllers about
 * stoves, plates, holders and clickable sources, so a station has to be recorded before that point
 * to take part.
 */
#include "scenes/SeaFoodKitchen.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/ItemTreshController.h"
#include "kitchen/restaurants/seafood/Restaurant4FishPlate.h"
#include "kitchen/restaurants/seafood/Restaurant4GameStoveController.h"
#include "kitchen/restaurants/seafood/Restaurant4LoobsterPlate.h"
#include "kitchen/restaurants/seafood/Restaurant4ProductController.h"
#include "kitchen/restaurants/seafood/Restaurant4RedyMadeServeHolderController.h"
#include "kitchen/restaurants/seafood/Restaurant4ServingItemsController.h"
#include "kitchen/restaurants/seafood/Restaurant4_Asparagus.h"
#include "kitchen/restaurants/seafood/Restaurant4_Controller.h"
#include "kitchen/restaurants/seafood/Restaurant4_Fish.h"
#include "kitchen/restaurants/seafood/Restaurant4_FishStove.h"
#include "kitchen/restaurants/seafood/Restaurant4_FruitMix_Bowl.h"
#include "kitchen/restaurants/seafood/Restaurant4_FruitMix_Holder.h"
#include "kitchen/restaurants/seafood/Restaurant4_FruitMix_Maker.h"
#include "kitchen/restaurants/seafood/Restaurant4_Lemon.h"
#include "kitchen/restaurants/seafood/Restaurant4_Loobster.h"
#include "kitchen/restaurants/seafood/Restaurant4_LoobsterStove.h"
#include "kitchen/restaurants/seafood/Restaurant4_Minies.h"
#include "kitchen/restaurants/seafood/Restaurant4_PlateController.h"
#include "kitchen/restaurants/seafood/Restaurant4_Vinager.h"
#include "kitchen/restaurants/seafood/Restaurant4_WineGlass.h"
#include "kitchen/restaurants/seafood/Restaurant4_WineMaker.h"
#include "kitchen/restaurants/seafood/Restuarant4_WineGlassHolder.h"
#include "level/UserController.h"
#include "model/ServeItemCatalog.h"
#include "scenes/KitchenParts.h"

using engine::SceneObject;
using engine::Vec2;

using namespace kitchenparts;

namespace {

// The number under which this restaurant's dishes are looked up in ServeItemCatalog.
constexpr int kTable = 4;
// The two lines of the counter: fish in front, lobster behind.
constexpr float kFrontRow = -465.0f;
// The rows lie 145 px apart. Stoves are 120 px high, which leaves 25 px between a grill and the
// pot behind it.
constexpr float kBackRow = -320.0f;
// Levels that bring each part of the menu into the kitchen (the upgrade
// screen opens each item at the same level).
constexpr int kLemonLevel = 2;
// Shared by the lobster source, the pots and the lobster plates, so that the basic line opens at
// one level.
constexpr int kLobsterLevel = 3;
constexpr int kMiniesLevel = 4;
constexpr int kAsparagusLevel = 5;
constexpr int kVinegarLevel = 6;
// Set on the mixer alone; the bowl spots are its children and have no level of their own.
constexpr int kSaladLevel = 7;
// Has to match the number of jug turn pictures, which are numbered from 0 to 3.
constexpr int kJugFrames = 4;

// A plate of this kitchen: 170x100, its items 12 px above its middle.
template <class PlateKind>
PlateKind* PlateSlot(SceneObject* counter, const std::string& name, const std::string& stem, Vec2 position,
                     int unlockNumber, int unlockLevel) {
    // The stem names the picture set. The unlock number and the level are passed through
    // unchanged, so a slot can depend on both.
    auto* plate = PlateAt<PlateKind>(counter, name, stem, position, {170.0f, 100.0f}, 12.0f, unlockNumber, unlockLevel);
    plate->isFirst1 = true;
    return plate;
}

// Builds a hidden item under its machine, for the machine to refer to as its ready-made item. The
// caller links the two in both directions, because the maker's type differs from station to
// station.
template <class Item>
Item* ItemTemplate(SceneObject* machine, const std::string& name, const std::string& stem, const char* dish) {
    SceneObject* object = Place(machine, name, {0.0f, -70.0f}, {80.0f, 90.0f});
    auto* item = object->AddComponent<Item>();
    item->thisItemImage = Picture(object, stem + "_0", true);
    // The item and its picture on a holder use the same set of upgrade images, so both lists are
    // filled from one stem.
    item->advanceSprite = Levels(stem);
    item->itemUpgradeImagesOnHolder = Levels(stem);
    // The dish text is a lookup key, so it must be spelled exactly as the catalog has it.
    item->serveIdentifier = ServeItemCatalog::Instance().Find(kTable, dish);
    // Switched off once it is filled in, so the template itself does not show on the machine.
    object->SetActive(false);
    return item;
}

// The cooler, its glass spot and the glass template form one subtree: moving or hiding the
// cooler's object takes the other two with it.
void WineStation(SceneObject* counter, SeaFoodKitchen& kitchen) {
    SceneObject* machineObject = Place(counter, "WineCooler", {875.0f, -330.0f}, {130.0f, 210.0f});
    auto* cooler = machineObject->AddComponent<Restaurant4_WineMaker>();
    cooler->thisItemImage = Picture(machineObject, "seafood/wine_cooler_0");
    cooler->advanceSprite = Levels("seafood/wine_cooler");
    cooler->levelNumberToUnlockThisItem = 1;
    cooler->oneItemDevlivery = true;
    // RoundTimer returns the fill image and hands back the timer object through its last argument,
    // so this variable can be read only after that call.
    SceneObject* timer = nullptr;
    cooler->durationCounterFillImage =
        RoundTimer(machineObject, {50.0f, 90.0f}, "kitchen/timer_back_cooking", "kitchen/timer_fill_cooking", timer);
    cooler->durationTimer = timer;

    // Positions here are relative to the cooler: (0, -60) under a machine at (875, -330) puts the
    // spot at (875, -390) on the counter.
    SceneObject* spotObject = Place(machineObject, "GlassSpot", {0.0f, -60.0f}, {90.0f, 90.0f});
    auto* spot = spotObject->AddComponent<Restuarant4_WineGlassHolder>();

    auto* glass = ItemTemplate<Restaurant4_WineGlass>(machineObject, "GlassTemplate", "seafood/wine_glass", "wine");
    // The glass must know its maker and the cooler its glass, so both links are set as a pair.
    glass->itemMaker = cooler;
    cooler->readyMadeServeItem = glass;

    kitchen.wineCooler = cooler;
    kitchen.wineSpot = spot;
    kitchen.wineGlass = glass;
}

// Places the mixer with its jug, three bowl spots and the bowl template, all as children of the
// mixer's object.
void SaladStation(SceneObject* counter, SeaFoodKitchen& kitchen) {
    SceneObject* mixerObject = Place(counter, "SaladMixer", {720.0f, -320.0f}, {130.0f, 190.0f});
    auto* mixer = mixerObject->AddComponent<Restaurant4_FruitMix_Maker>();
    // The base carries the tap; the jug turns on top of it while the mixer runs.
    mixer->thisItemImage = Picture(mixerObject, "seafood/mixer_0", true);
    mixer->advanceSprite = Levels("seafood/mixer");
    // The base and the item image are the same Image, so this line has to follow the one that
    // creates the picture. Both sprite lists come from the same stem and therefore agree on what
    // that image shows.
    mixer->machineBase = mixer->thisItemImage;
    mixer->machineBaseSprites = Levels("seafood/mixer");
    SceneObject* jugObject = Place(mixerObject, "Jug", {0.0f, 40.0f}, {90.0f, 100.0f});
    mixer->fruitMixInJugImage = Picture(jugObject, "seafood/mixer_jug");
    // Adds the frames in turning order, from seafood/mixer_jug_turn_0 to seafood/mixer_jug_turn_3.
    for (int i = 0; i < kJugFrames; ++i) mixer->fruitMixInJugSprites.push_back("seafood/mixer_jug_turn_" + std::to_string(i));
    // The same picture the jug was created with, kept by name beside the turning frames.
    mixer->fruitMix_Normal = "seafood/mixer_jug";
    mixer->levelNumberToUnlockThisItem = kSaladLevel;
    SceneObject* timer = nullptr;
    mixer->durationCounterFillImage =
        RoundTimer(mixerObject, {55.0f, 85.0f}, "kitchen/timer_back_cooking", "kitchen/timer_fill_cooking", timer);
    mixer->durationTimer = timer;

    // The bowl spots stand on the front row under the mixer and go with it.
    const float spotX[] = {-55.0f, 15.0f, 85.0f};
    // The offsets are 70 px apart and a spot is 70 px wide, so the three stand edge to edge. With
    // the mixer at (720, -320) they land at x 665, 735 and 805, and at y -465, which is the front
    // row.
    for (int i = 0; i < 3; ++i) {
        SceneObject* spotObject =
            Place(mixerObject, "BowlSpot" + std::to_string(i + 1), {spotX[i], -145.0f}, {70.0f, 60.0f});
        Picture(spotObject, "seafood/bowl_spot");
        auto* spot = spotObject->AddComponent<Restaurant4_FruitMix_Holder>();
        // Counts from 0, while the object names count from 1: BowlSpot1 has unlock number 0 and
        // BowlSpot3 has 2.
        spot->unlockNo = i;
        kitchen.bowlSpots.push_back(spot);
    }
    // The key "mixVegitable" is the spelling used for the catalog lookup and must not be tidied
    // here alone.
    auto* bowl = ItemTemplate<Restaurant4_FruitMix_Bowl>(mixerObject, "BowlTemplate", "seafood/salad_bowl", "mixVegitable");
    bowl->itemMaker = mixer;
    mixer->readyMadeServeItem = bowl;

    kitchen.mixer = mixer;
    kitchen.saladBowl = bowl;
}

}  // namespace

SeaFoodKitchen BuildSeaFoodKitchen(SceneObject& parent, UserController* customers) {
    engine::HookBatch batch;
    SeaFoodKitchen kitchen;

    // Must come before the next step, which dereferences kitchen.servingItems; that pointer is
    // null in a fresh record.
    SceneObject* counter = OpenKitchen(parent, kitchen, {-880.0f, -430.0f});

    Restaurant4ServingItemsController& pictures = *kitchen.servingItems;
    // These lists hold the pictures by upgrade and use the same stems as the dishes at the
    // stations, so a dish and its picture here stay alike. A renamed stem has to change in both
    // places.
    pictures.wineGlassSprites = Levels("seafood/wine_glass");
    pictures.loobsterSprites = Levels("seafood/lobster_plate");
    pictures.fishSprites = Levels("seafood/fish_plate");
    pictures.Asparagusprites = Levels("seafood/asparagus_plate");
    pictures.vinagerSprites = Levels("seafood/vinegar_plate");
    pictures.lemonSprites = Levels("seafood/lemon_plate");
    pictures.MiniesSprites = Levels("seafood/minies_plate");
    pictures.mixVegitableSprites = Levels("seafood/salad_bowl");
    // Here a single picture is named directly, the one with index 0, instead of a list by upgrade.
    pictures.loobsterPlates = "seafood/lobster_dish_0";
    pictures.fishPlates = "seafood/fish_dish_0";
    pictures.mixVegitablePlates = "seafood/salad_bowl_0";

    // The fish line, in front.
    kitchen.fish = HeadItemSource<Restaurant4_Fish>(counter, "Fish", "seafood/fish", {-750.0f, kFrontRow}, 1);
    // Two grills have unlock number 0 and the third has 1. The grills are 150 px wide and 150 px
    // apart, at x -590, -440 and -290, so they touch.
    const int grillUnlock[] = {0, 0, 1};
    for (int i = 0; i < 3; ++i)
        kitchen.fishGrills.push_back(StoveAt<Restaurant4_FishStove>(
            counter, "FishGrill" + std::to_string(i + 1), "seafood/fish_grill", {-590.0f + 150.0f * i, kFrontRow},
            {150.0f, 120.0f}, grillUnlock[i], 1));
    // The third plate needs number 2, unlike the third grill. Plates stand at x -110, 65 and 240;
    // being 170 px wide with a step of 175, they keep a 5 px gap.
    const int fishPlateUnlock[] = {0, 0, 2};
    for (int i = 0; i < 3; ++i)
        kitchen.fishPlates.push_back(PlateSlot<Restaurant4FishPlate>(
            counter, "FishPlate" + std::to_string(i + 1), "seafood/fish_dish", {-110.0f + 175.0f * i, kFrontRow - 10.0f},
            fishPlateUnlock[i], 1));
    kitchen.lemon = AddOnSourceAt<Restaurant4_Lemon>(counter, "Lemon", "seafood/lemon", {440.0f, kFrontRow}, kLemonLevel);
    kitchen.minies =
        AddOnSourceAt<Restaurant4_Minies>(counter, "Minies", "seafood/minies", {570.0f, kFrontRow}, kMiniesLevel);

    // The lobster line, behind.
    kitchen.lobster =
        HeadItemSource<Restaurant4_Loobster>(counter, "Lobster", "seafood/lobster", {-750.0f, kBackRow}, kLobsterLevel);
    // The index serves as the unlock number, so one pot has number 0, against two grills on the
    // fish line. The x positions repeat those of the grills, which lines up the two rows.
    for (int i = 0; i < 3; ++i)
        kitchen.lobsterPots.push_back(StoveAt<Restaurant4_LoobsterStove>(
            counter, "LobsterPot" + std::to_string(i + 1), "seafood/lobster_pot", {-590.0f + 150.0f * i, kBackRow}, {150.0f, 120.0f}, i, kLobsterLevel));
    // Unlock numbers 0, 1 and 2 again match the pots, so pot and plate of the same index carry the
    // same number.
    for (int i = 0; i < 3; ++i)
        kitchen.lobsterPlates.push_back(PlateSlot<Restaurant4LoobsterPlate>(
            counter, "LobsterPlate" + std::to_string(i + 1), "seafood/lobster_dish", {-110.0f + 175.0f * i, kBackRow},
            i, kLobsterLevel));
    kitchen.asparagus = AddOnSourceAt<Restaurant4_Asparagus>(counter, "Asparagus", "seafood/asparagus",
                                                            {440.0f, kBackRow}, kAsparagusLevel);
    // Stands at the far left, beyond the lobster source at x -750, and 20 px above the back row.
    kitchen.vinegar = AddOnSourceAt<Restaurant4_Vinager>(counter, "Vinegar", "seafood/vinegar",
                                                        {-880.0f, kBackRow + 20.0f}, kVinegarLevel);

    // Both stations must be built before the wiring, since the holder list takes its wine spot and
    // bowl spots from the record they fill.
    SaladStation(counter, kitchen);
    WineStation(counter, kitchen);

    // Wiring: the lists are the order of preference.
    WireKitchen(kitchen, customers);
    // Fish grills go in before lobster pots, and each group keeps its left-to-right order.
    // Changing the order of these loops changes which entry comes first in the shared list.
    for (auto* grill : kitchen.fishGrills) kitchen.stoves->Stove.emplace_back(grill);
    for (auto* pot : kitchen.lobsterPots) kitchen.stoves->Stove.emplace_back(pot);
    for (auto* plate : kitchen.fishPlates) kitchen.plates->plates.emplace_back(plate);
    for (auto* plate : kitchen.lobsterPlates) kitchen.plates->plates.emplace_back(plate);
    // The wine spot takes index 0 in the holder list, and the bowl spots follow from 1 to 3.
    kitchen.holders->container.emplace_back(kitchen.wineSpot);
    for (auto* spot : kitchen.bowlSpots) kitchen.holders->container.emplace_back(spot);
    // An assignment, not an append: it replaces whatever the list held, so a new source has to be
    // added inside these braces.
    kitchen.products->clickItems = {kitchen.fish, kitchen.lemon, kitchen.minies, kitchen.lobster, kitchen.asparagus,
                                    kitchen.vinegar};
    return kitchen;
}
