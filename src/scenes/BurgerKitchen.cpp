/*
 * Builds the burger restaurant's counter out of scene objects and components and returns raw
 * pointers to them. OpenKitchen makes the counter and the controllers, the rows are then placed
 * from left to right, and two helpers add the juice machine and the fryer. The returned struct is
 * also the working store: the wiring at the end fills the controllers' lists from its fields, so a
 * station has to be placed and stored before that point. The order of those lists decides which
 * station is preferred.
 */
#include "scenes/BurgerKitchen.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/ItemTreshController.h"
#include "kitchen/restaurants/burger/Restaurant2GameStoveController.h"
#include "kitchen/restaurants/burger/Restaurant2ProductController.h"
#include "kitchen/restaurants/burger/Restaurant2RedyMadeServeHolderController.h"
#include "kitchen/restaurants/burger/Restaurant2ServingItemsController.h"
#include "kitchen/restaurants/burger/Restaurant2_Alogan.h"
#include "kitchen/restaurants/burger/Restaurant2_AloganoMachine.h"
#include "kitchen/restaurants/burger/Restaurant2_BurgerBun.h"
#include "kitchen/restaurants/burger/Restaurant2_BurgerPatty.h"
#include "kitchen/restaurants/burger/Restaurant2_BurgerPattyStove.h"
#include "kitchen/restaurants/burger/Restaurant2_BurgerPlate.h"
#include "kitchen/restaurants/burger/Restaurant2_Cheese.h"
#include "kitchen/restaurants/burger/Restaurant2_FriesHolder.h"
#include "kitchen/restaurants/burger/Restaurant2_GreenLeave.h"
#include "kitchen/restaurants/burger/Restaurant2_HotDog.h"
#include "kitchen/restaurants/burger/Restaurant2_HotDogPlate.h"
#include "kitchen/restaurants/burger/Restaurant2_HotDogStove.h"
#include "kitchen/restaurants/burger/Restaurant2_JuiceGlassHolder.h"
#include "kitchen/restaurants/burger/Restaurant2_JuiceMaker.h"
#include "kitchen/restaurants/burger/Restaurant2_KetchUp.h"
#include "kitchen/restaurants/burger/Restaurant2_Manager.h"
#include "kitchen/restaurants/burger/Restaurant2_PlateController.h"
#include "kitchen/restaurants/burger/Restaurant2_Sausage.h"
#include "kitchen/restaurants/burger/Restaurante2_DrinkGlass.h"
#include "level/UserController.h"
#include "model/ServeItemCatalog.h"
#include "scenes/KitchenParts.h"

using engine::SceneObject;
using engine::Vec2;

using namespace kitchenparts;

namespace {

// The two lines of the counter: burgers in front, hot dogs behind.
constexpr float kFrontRow = -465.0f;
// The rows lie 145 apart. Grills are 120 high in both rows, which leaves 25 between them; a
// smaller distance or taller grills eat into that gap.
constexpr float kBackRow = -320.0f;
// Levels that bring each part of the menu into the kitchen.
constexpr int kLettuceLevel = 3;
constexpr int kCheeseLevel = 5;
// Shared by the bun, the sausage, the three sausage grills and the hot-dog plates, so that the
// line arrives as a whole. Ketchup follows two levels later.
constexpr int kHotDogLevel = 7;
constexpr int kKetchupLevel = 9;
// Set on the fryer alone. The baskets are its children and get only an upgrade number, no level of
// their own.
constexpr int kFriesLevel = 12;

// A plate of this kitchen: 170x100, its items 18 px above its middle.
template <class PlateKind>
PlateKind* PlateSlot(SceneObject* counter, const std::string& name, const std::string& stem, Vec2 position,
                     int unlockNumber, int unlockLevel) {
    // The size and the item offset are fixed here so that burger and hot-dog plates match. At the
    // 175 step both callers use, plates 170 wide stand 5 apart.
    auto* plate = PlateAt<PlateKind>(counter, name, stem, position, {170.0f, 100.0f}, 18.0f, unlockNumber, unlockLevel);
    // Set on every plate of both kinds, so a PlateKind used here must have this member.
    plate->isSeond2 = true;
    return plate;
}

// Places the machine first, because the pouring picture, timer, glass holder and glass are all its
// children and move with it. The three pointers stored at the end are what the builder needs later
// for wiring.
void JuiceStation(SceneObject* counter, BurgerKitchen& kitchen) {
    SceneObject* machineObject = Place(counter, "JuiceMachine", {875.0f, -330.0f}, {130.0f, 210.0f});
    auto* machine = machineObject->AddComponent<Restaurant2_JuiceMaker>();
    machine->thisItemImage = Picture(machineObject, "burger/juice_machine_0");
    machine->advanceSprite = Levels("burger/juice_machine");
    machine->levelNumberToUnlockThisItem = 1;
    machine->oneItemDevlivery = true;
    SceneObject* pouring = Place(machineObject, "Pouring", {0.0f, -10.0f}, {16.0f, 60.0f});
    Picture(pouring, "burger/juice_pouring");
    // Starts switched off. The machine receives the object rather than its picture, so the whole
    // child can be turned on and off.
    pouring->SetActive(false);
    machine->drinkAnimationEffects = pouring;
    // RoundTimer has two results: it returns the fill picture and hands back the timer object
    // through this variable. durationTimer must therefore be assigned after the call; before it,
    // the value is still null.
    SceneObject* timer = nullptr;
    machine->durationCounterFillImage =
        RoundTimer(machineObject, {50.0f, 90.0f}, "kitchen/timer_back_cooking", "kitchen/timer_fill_cooking", timer);
    machine->durationTimer = timer;

    SceneObject* holderObject = Place(machineObject, "GlassHolder", {0.0f, -60.0f}, {90.0f, 90.0f});
    auto* holder = holderObject->AddComponent<Restaurant2_JuiceGlassHolder>();

    // A template, not a glass on the counter: it is fully set up, switched off, and then handed to
    // the machine as its ready-made item.
    SceneObject* glassObject = Place(machineObject, "GlassTemplate", {0.0f, -70.0f}, {70.0f, 100.0f});
    auto* glass = glassObject->AddComponent<Restaurante2_DrinkGlass>();
    glass->thisItemImage = Picture(glassObject, "burger/juice_glass_0", true);
    glass->advanceSprite = Levels("burger/juice_glass");
    glass->itemUpgradeImagesOnHolder = Levels("burger/juice_glass");
    // The catalogue name is "drink", not "juice". It has to match the catalogue's own entry,
    // whatever the picture files are called.
    glass->serveIdentifier = ServeItemCatalog::Instance().Find(2, "drink");
    glass->itemMaker = machine;
    // There is a single holder, so the template can point straight at it. The fries template below
    // gets no holder here, as there are three baskets.
    glass->holderOfItem = holder;
    glassObject->SetActive(false);
    machine->readyMadeServeItem = glass;

    kitchen.juiceMachine = machine;
    kitchen.juiceHolder = holder;
    kitchen.juiceGlass = glass;
}

// Follows the pattern of JuiceStation, with three baskets in place of the one holder. The portion
// is a switched-off template linked both ways with the fryer.
void FriesStation(SceneObject* counter, BurgerKitchen& kitchen) {
    SceneObject* fryerObject = Place(counter, "Fryer", {735.0f, -330.0f}, {130.0f, 170.0f});
    auto* fryer = fryerObject->AddComponent<Restaurant2_AloganoMachine>();
    fryer->thisItemImage = Picture(fryerObject, "burger/fryer_0");
    fryer->advanceSprite = Levels("burger/fryer");
    fryer->levelNumberToUnlockThisItem = kFriesLevel;
    // A run fries one portion per fryer level, one for each basket it has.
    fryer->oneItemDevlivery = false;
    SceneObject* timer = nullptr;
    fryer->durationCounterFillImage =
        RoundTimer(fryerObject, {50.0f, 80.0f}, "kitchen/timer_back_cooking", "kitchen/timer_fill_cooking", timer);
    fryer->durationTimer = timer;

    // The baskets stand on the front row, under the fryer, and go with it.
    const float basketX[] = {-55.0f, 15.0f, 85.0f};
    // Positions are relative to the fryer. The first basket lands at 735 - 55 = 680 across and
    // -330 - 140 = -470 down, within 5 of the front row. The step of 70 equals the basket's width,
    // so they stand edge to edge.
    for (int i = 0; i < 3; ++i) {
        SceneObject* basketObject =
            Place(fryerObject, "FriesBasket" + std::to_string(i + 1), {basketX[i], -140.0f}, {70.0f, 80.0f});
        Picture(basketObject, "burger/fries_basket");
        auto* basket = basketObject->AddComponent<Restaurant2_FriesHolder>();
        // Gives 0, 1 and 2: one basket comes with the fryer itself and each fryer upgrade adds
        // one.
        basket->unlockNo = i;
        kitchen.friesBaskets.push_back(basket);
    }

    SceneObject* portionObject = Place(fryerObject, "FriesTemplate", {0.0f, -60.0f}, {70.0f, 80.0f});
    auto* portion = portionObject->AddComponent<Restaurant2_Alogan>();
    portion->thisItemImage = Picture(portionObject, "burger/fries_0", true);
    portion->advanceSprite = Levels("burger/fries");
    portion->itemUpgradeImagesOnHolder = Levels("burger/fries");
    portion->serveIdentifier = ServeItemCatalog::Instance().Find(2, "aloganoChips");
    portion->itemMaker = fryer;
    portionObject->SetActive(false);
    fryer->readyMadeServeItem = portion;

    kitchen.fryer = fryer;
    kitchen.friesPortion = portion;
}

}  // namespace

BurgerKitchen BuildBurgerKitchen(SceneObject& parent, UserController* customers) {
    // Stays open until the function returns, so hooks of the components added below wait until the
    // controllers' lists are filled.
    engine::HookBatch batch;
    BurgerKitchen kitchen;

    SceneObject* counter = OpenKitchen(parent, kitchen, {-880.0f, -430.0f});

    // Relies on OpenKitchen having set servingItems, which starts out null; this line cannot move
    // above that call.
    Restaurant2ServingItemsController& pictures = *kitchen.servingItems;
    pictures.burgerTopPngs = Levels("burger/bun_top");
    pictures.paneerPngs = Levels("burger/cheese_plate");
    pictures.SheenayParyPngs = Levels("burger/lettuce_plate");
    pictures.hotDogDoubleRotyPngs = Levels("burger/hotdog_bun_top");
    pictures.hotDogMeatPngs = Levels("burger/sausage_plate");
    pictures.chakniPngs = Levels("burger/ketchup_plate");
    // Fries and juice use the same stems as the templates in the station helpers, so an order
    // shows the picture of the item that is served.
    pictures.aloganoChipsPngs = Levels("burger/fries");
    pictures.drinksPngs = Levels("burger/juice_glass");
    pictures.activeBurgerBunBottomSprite = "burger/bun_plate_0";
    pictures.activePattySprite = "burger/patty_plate_0";
    pictures.activeHotDogBunBttomSprite = "burger/hotdog_bun_plate_0";


    // The burger line, in front.
    kitchen.burgerBun = AddOnSourceAt<Restaurant2_BurgerBun>(counter, "BurgerBun", "burger/bun", {-750.0f, kFrontRow}, 1);
    // Same stem as burgerTopPngs above; change both together or the bun tops will differ.
    kitchen.burgerBun->burgerPassMakh = Levels("burger/bun_top");
    kitchen.patty = HeadItemSource<Restaurant2_BurgerPatty>(counter, "Patty", "burger/patty", {-610.0f, kFrontRow}, 1);
    // Upgrade needed per grill: two work from the start, the third needs upgrade 1.
    const int pattyUnlock[] = {0, 0, 1};
    for (int i = 0; i < 3; ++i)
        kitchen.pattyGrills.push_back(StoveAt<Restaurant2_BurgerPattyStove>(
            counter, "PattyGrill" + std::to_string(i + 1), "burger/grill", {-450.0f + 150.0f * i, kFrontRow},
            {150.0f, 120.0f}, pattyUnlock[i], 1));
    // The third plate needs upgrade 2, so upgrade 1 adds no burger plate.
    const int burgerPlateUnlock[] = {0, 0, 2};
    for (int i = 0; i < 3; ++i)
        kitchen.burgerPlates.push_back(PlateSlot<Restaurant2_BurgerPlate>(
            counter, "BurgerPlate" + std::to_string(i + 1), "burger/plate", {30.0f + 175.0f * i, kFrontRow - 10.0f},
            burgerPlateUnlock[i], 1));
    kitchen.cheese = AddOnSourceAt<Restaurant2_Cheese>(counter, "Cheese", "burger/cheese", {545.0f, kFrontRow}, kCheeseLevel);
    kitchen.lettuce =
        AddOnSourceAt<Restaurant2_GreenLeave>(counter, "Lettuce", "burger/lettuce", {545.0f, kBackRow}, kLettuceLevel);

    // The hot-dog line, behind.
    kitchen.hotDogBun =
        AddOnSourceAt<Restaurant2_HotDog>(counter, "HotDogBun", "burger/hotdog_bun", {-750.0f, kBackRow}, kHotDogLevel);
    kitchen.hotDogBun->hotdogPassShakalUpgrade = Levels("burger/hotdog_bun_top");
    kitchen.sausage =
        HeadItemSource<Restaurant2_Sausage>(counter, "Sausage", "burger/sausage", {-610.0f, kBackRow}, kHotDogLevel);
    // The index doubles as the upgrade number, so this line starts with one grill, where the
    // patties start with two. The plates below do the same.
    for (int i = 0; i < 3; ++i)
        kitchen.sausageGrills.push_back(StoveAt<Restaurant2_HotDogStove>(
            counter, "SausageGrill" + std::to_string(i + 1), "burger/sausage_grill", {-450.0f + 150.0f * i, kBackRow}, {150.0f, 120.0f}, i, kHotDogLevel));
    for (int i = 0; i < 3; ++i)
        kitchen.hotDogPlates.push_back(PlateSlot<Restaurant2_HotDogPlate>(
            counter, "HotDogPlate" + std::to_string(i + 1), "burger/hotdog_plate", {30.0f + 175.0f * i, kBackRow},
            i, kHotDogLevel));
    kitchen.ketchup =
        AddOnSourceAt<Restaurant2_KetchUp>(counter, "Ketchup", "burger/ketchup", {-880.0f, kBackRow + 20.0f}, kKetchupLevel);

    // Both station calls must come before the wiring, which reads friesBaskets and juiceHolder;
    // until then the one is empty and the other null.
    FriesStation(counter, kitchen);
    JuiceStation(counter, kitchen);

    // Wiring: the lists are the order of preference.
    WireKitchen(kitchen, customers);
    // Patty grills enter before sausage grills, each group from left to right, and the plates
    // follow the same pattern.
    for (auto* grill : kitchen.pattyGrills) kitchen.stoves->Stove.emplace_back(grill);
    for (auto* grill : kitchen.sausageGrills) kitchen.stoves->Stove.emplace_back(grill);
    for (auto* plate : kitchen.burgerPlates) kitchen.plates->plates.emplace_back(plate);
    for (auto* plate : kitchen.hotDogPlates) kitchen.plates->plates.emplace_back(plate);
    kitchen.holders->container.emplace_back(kitchen.juiceHolder);
    for (auto* basket : kitchen.friesBaskets) kitchen.holders->container.emplace_back(basket);
    // Assigns the whole list, replacing whatever it held, so further click items have to be added
    // after this line. The fryer and the juice machine are not among them.
    kitchen.products->clickItems = {kitchen.burgerBun, kitchen.patty,   kitchen.cheese,  kitchen.lettuce,
                                    kitchen.hotDogBun, kitchen.sausage, kitchen.ketchup};
    return kitchen;
}
