/*
 * Places the breakfast kitchen's stations on the counter and connects them: crepe source,
 * toasters, plates, four toppings and two coffee machines with their cup holders. Each helper
 * makes one kind of station by creating an object, adding its component and filling in pictures
 * and unlock values. BuildBreakfastKitchen calls them with positions, gathers the results in a
 * BreakfastKitchen and then fills the controllers' lists from it. The struct it returns lets the
 * scene find the stations again for the tutorial.
 */
#include "scenes/BreakfastKitchen.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/ItemTreshController.h"
#include "kitchen/restaurants/breakfast/Restauarant1ServingItemsController.h"
#include "kitchen/restaurants/breakfast/Restauarant1_WhiteCream.h"
#include "kitchen/restaurants/breakfast/Restaurant1Controller.h"
#include "kitchen/restaurants/breakfast/Restaurant1CrapePlate.h"
#include "kitchen/restaurants/breakfast/Restaurant1GameStoveController.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Chocolate.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Crape.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Drink.h"
#include "kitchen/restaurants/breakfast/Restaurant1_DrinkMaker.h"
#include "kitchen/restaurants/breakfast/Restaurant1_ItemController.h"
#include "kitchen/restaurants/breakfast/Restaurant1_PlateController.h"
#include "kitchen/restaurants/breakfast/Restuarant1RedyMadeServeHolderController.h"
#include "kitchen/restaurants/breakfast/Restuarant1_Blueberries.h"
#include "kitchen/restaurants/breakfast/Restuarant1_CrapeStove.h"
#include "kitchen/restaurants/breakfast/Restuarant1_DrinkeHolder.h"
#include "kitchen/restaurants/breakfast/Restuarant1_Strawberry.h"
#include "level/UserController.h"
#include "model/ServeItemCatalog.h"
#include "scenes/KitchenParts.h"

using engine::SceneObject;
using engine::Vec2;

using namespace kitchenparts;

namespace {

// The crepe station (the toaster, the crepe plates) starts at level 1 and has
// one upgrade, so it has the looks of levels 1 and 2 only; its stations never
// read level 0, whose entry repeats the base look.
std::vector<std::string> CrapeStationLevels(const std::string& stem) { return {stem + "_1", stem + "_1", stem + "_2"}; }

// The toppings differ only in their component class, so the class is the template parameter, and
// the caller gets the exact type back for its field in BreakfastKitchen.
template <class Topping>
Topping* ToppingSource(SceneObject* counter, const std::string& name, const std::string& stem, Vec2 position,
                       int unlockLevel) {
    SceneObject* object = Place(counter, name, position, {120.0f, 120.0f});
    auto* topping = object->AddComponent<Topping>();
    DressAddOnSource(*topping, *object, stem, unlockLevel);
    return topping;
}

Restuarant1_CrapeStove* Toaster(SceneObject* counter, const std::string& name, Vec2 position, int unlockNumber) {
    SceneObject* object = Place(counter, name, position, {200.0f, 160.0f});
    auto* toaster = object->AddComponent<Restuarant1_CrapeStove>();
    // Has to run before the lines below, which replace the looks it gives every stove with the
    // crepe station's own.
    DressStove(*toaster, *object, "breakfast/toaster", unlockNumber, 90.0f);
    // The crepe station's looks start at level 1.
    toaster->ovenEnchancement = CrapeStationLevels("breakfast/toaster");
    // The picture was dressed before the list was replaced, so it is set again to the first entry,
    // "breakfast/toaster_1".
    if (engine::Image* look = toaster->ovenViewImage.Get()) look->sprite = toaster->ovenEnchancement.front();
    return toaster;
}

// One builder for both rows: `back` decides the unlock level, the scale and the isPlate3_4 flag,
// so a plate cannot get a mix of the two.
Restaurant1CrapePlate* CrapePlate(SceneObject* counter, const std::string& name, Vec2 position, bool back) {
    SceneObject* object = Place(counter, name, position, {200.0f, 120.0f});
    auto* plate = object->AddComponent<Restaurant1CrapePlate>();
    plate->thisItemImage = Picture(object, "breakfast/plate_1", true);
    plate->advanceSprite = CrapeStationLevels("breakfast/plate");
    plate->isPlate3_4 = back;
    // Front plates from the start (level 1); the back pair with the plate rack upgrade.
    plate->levelToUnlock = back ? 2 : 1;
    plate->levelNumberToUnlockThisItem = 1;
    // Drawn smaller to look further away: 200 by 120 becomes 160 by 96. Children shrink with it,
    // including the food on the plate.
    if (back) object->localScale = {0.8f, 0.8f};
    // An anchor without size, 10 above the plate's middle, under which the food is placed; as a
    // child it follows the plate.
    plate->parentOfItem = Place(object, "Items", {0.0f, 10.0f}, {0.0f, 0.0f});
    return plate;
}

// Builds a machine, its holder and its cup as one unit. The holder and the cup are children of the
// machine, so they move with it, and `x` alone places the whole station.
void CoffeeStation(SceneObject* counter, const std::string& name, float x, int unlockNumber, BreakfastKitchen& kitchen) {
    // The machine's run fills the timer; its cup waits on the holder below it.
    SceneObject* machineObject = Place(counter, name, {x, -330.0f}, {170.0f, 230.0f});
    auto* machine = machineObject->AddComponent<Restaurant1_DrinkMaker>();
    machine->thisItemImage = Picture(machineObject, "breakfast/coffee_machine_0");
    machine->advanceSprite = Levels("breakfast/coffee_machine");
    machine->itemUnlockNumber = unlockNumber;
    machine->levelNumberToUnlockThisItem = 1;
    machine->oneItemDevlivery = true;
    // The stream of coffee is an object of its own, so the machine can show and hide it through
    // jucieAnimationParticals without touching its other pictures.
    SceneObject* pouring = Place(machineObject, "Pouring", {0.0f, -40.0f}, {20.0f, 80.0f});
    Picture(pouring, "breakfast/coffee_pouring");
    pouring->SetActive(false);
    machine->jucieAnimationParticals = pouring;
    SceneObject* timer = nullptr;
    // RoundTimer gives two results: it returns the fill image and puts the timer's object into
    // `timer`. That is why durationTimer can only be set after this call.
    machine->durationCounterFillImage =
        RoundTimer(machineObject, {70.0f, 100.0f}, "kitchen/timer_back_cooking", "kitchen/timer_fill_cooking", timer);
    machine->durationTimer = timer;

    // On the machine's drip tray, under the spout: shown and hidden with the
    // machine. A cup stands on the holder's middle; the saucer is drawn at the
    // bottom of its picture, under the cup's foot, on the tray.
    SceneObject* holderObject = Place(machineObject, "CupHolder", {0.0f, -22.0f}, {110.0f, 90.0f});
    Picture(holderObject, "breakfast/cup_saucer");
    auto* holder = holderObject->AddComponent<Restuarant1_DrinkeHolder>();
    // The same number as the machine's, so that a holder does not open without its machine.
    holder->unlockNo = unlockNumber;

    // The cup the machine copies: never shown itself. Copies start where it
    // stands, just below the holder, and settle on the saucer.
    SceneObject* cupObject = Place(machineObject, "CupTemplate", {0.0f, -30.0f}, {80.0f, 90.0f});
    // The cup is made of layers: the front is on the cup object itself, the back and the coffee
    // are children. Each is a separate picture, so the coffee level can change while the glass
    // stays as it is.
    SceneObject* backObject = Place(cupObject, "Back", {0.0f, 0.0f}, {80.0f, 90.0f});
    SceneObject* fillObject = Place(cupObject, "Coffee", {0.0f, -5.0f}, {60.0f, 60.0f});
    auto* cup = cupObject->AddComponent<Restaurant1_Drink>();
    cup->thisItemImage = Picture(cupObject, "breakfast/cup_front_0", true);
    // One image in two roles, the item's general picture and the front of the glass, so a change
    // through either field shows in both.
    cup->cofeeGlassFrontSideImage = cup->thisItemImage;
    cup->cofeeGlassBackSideImage = Picture(backObject, "breakfast/cup_back_0");
    engine::Image* fill = Picture(fillObject, "breakfast/cup_fill_0");
    // Filled along its height from 0, so the cup starts empty and the coffee rises as fillAmount
    // grows.
    fill->fillMethod = engine::FillMethod::Vertical;
    fill->fillAmount = 0.0f;
    cup->itemFillImage = fill;
    cup->drinkGlassFrontSide = Levels("breakfast/cup_front");
    cup->drinkGlassBackSide = Levels("breakfast/cup_back");
    cup->itemFillUpgrades = Levels("breakfast/cup_fill");
    // The full cup pictures serve here, in advanceSprite and in the order pictures
    // (coffeeDiffSprites), so a cup on the holder looks like the one a customer asks for.
    cup->itemUpgradeImagesOnHolder = Levels("breakfast/cup_full");
    cup->advanceSprite = Levels("breakfast/cup_full");
    // What every cup of this machine is as a dish.
    cup->serveIdentifier = ServeItemCatalog::Instance().Find(1, "drink");
    // Ties the cup to this station's machine and holder, so a cup from the second machine never
    // heads for the first one's holder.
    cup->itemMaker = machine;
    cup->holderOfItem = holder;
    cup->timeToPlaceOnHolder = 0.3f;
    cupObject->SetActive(false);
    machine->readyMadeServeItem = cup;

    // Both lists grow together, so the same index in coffeeMachines and cupHolders means the same
    // station.
    kitchen.coffeeMachines.push_back(machine);
    kitchen.cupHolders.push_back(holder);
}

}  // namespace

BreakfastKitchen BuildBreakfastKitchen(SceneObject& parent, UserController* customers) {
    // Declared first, so it is held until the function returns. The components' hooks then wait
    // for the fields and lists that are filled further down.
    engine::HookBatch batch;
    BreakfastKitchen kitchen;

    // Comes before all else: it returns the counter, the parent of every station, and
    // kitchen.servingItems must be set when the next line reads it.
    SceneObject* counter = OpenKitchen(parent, kitchen, {-860.0f, -430.0f});

    Restauarant1ServingItemsController& pictures = *kitchen.servingItems;
    // The pictures of the dishes as customers order them, one list per ingredient with an entry
    // for each upgrade level.
    pictures.crapeDiffSprites = Levels("breakfast/crepe_plate");
    pictures.chocolateDiffSprites = Levels("breakfast/chocolate_plate");
    pictures.strawberryDiffSprites = Levels("breakfast/strawberry_plate");
    pictures.whiteCreamDiffSprites = Levels("breakfast/whitecream_plate");
    pictures.blueBerriesDifffSprites = Levels("breakfast/blueberries_plate");
    pictures.coffeeDiffSprites = Levels("breakfast/cup_full");
    pictures.crapePlate = "breakfast/order_plate";


    // The crepe source.
    SceneObject* crapeObject = Place(counter, "CrapeSource", {-700.0f, -420.0f}, {160.0f, 160.0f});
    kitchen.crapeSource = crapeObject->AddComponent<Restaurant1_Crape>();
    Restaurant1_Crape& crape = *kitchen.crapeSource;
    crape.thisItemImage = Picture(crapeObject, "breakfast/crepe_source_0", true);
    crape.advanceSprite = Levels("breakfast/crepe_source");
    // A crepe changes its look as it cooks: raw, cooked, burnt, then on the plate. Each stage has
    // a list of its own by upgrade level, so an upgraded source needs a picture in all four.
    crape.unCookedItemUpgrades = Levels("breakfast/crepe_raw");
    crape.cookedItemUpgrades = Levels("breakfast/crepe_cooked");
    crape.burnItemUpgrades = Levels("breakfast/crepe_burnt");
    // The same pictures as crapeDiffSprites, so a served crepe matches the order.
    crape.itemOnPlateUpgrade = Levels("breakfast/crepe_plate");
    crape.levelNumberToUnlockThisItem = 1;

    kitchen.toasters.push_back(Toaster(counter, "Toaster1", {-500.0f, -400.0f}, 1));
    kitchen.toasters.push_back(Toaster(counter, "Toaster2", {-280.0f, -400.0f}, 2));

    // Front row at y -460, back row at -320. The columns are 230 apart for plates 200 wide, which
    // leaves 30 between neighbours.
    kitchen.crapePlates.push_back(CrapePlate(counter, "Plate1", {-40.0f, -460.0f}, false));
    kitchen.crapePlates.push_back(CrapePlate(counter, "Plate2", {190.0f, -460.0f}, false));
    kitchen.crapePlates.push_back(CrapePlate(counter, "Plate3", {-40.0f, -320.0f}, true));
    kitchen.crapePlates.push_back(CrapePlate(counter, "Plate4", {190.0f, -320.0f}, true));

    // The last argument is the unlock level. The toppings open in the order chocolate (1), white
    // cream (4), strawberry (6) and blueberries (8), which is not the order of these calls.
    kitchen.chocolate = ToppingSource<Restaurant1_Chocolate>(counter, "Chocolate", "breakfast/chocolate", {380.0f, -330.0f}, 1);
    kitchen.strawberry =
        ToppingSource<Restuarant1_Strawberry>(counter, "Strawberry", "breakfast/strawberry", {510.0f, -330.0f}, 6);
    kitchen.whiteCream =
        ToppingSource<Restauarant1_WhiteCream>(counter, "WhiteCream", "breakfast/whitecream", {380.0f, -460.0f}, 4);
    kitchen.blueberries =
        ToppingSource<Restuarant1_Blueberries>(counter, "Blueberries", "breakfast/blueberries", {510.0f, -460.0f}, 8);

    // The machines are 170 wide and stand 180 apart, so 10 is left between them.
    CoffeeStation(counter, "CoffeeMachine1", 680.0f, 0, kitchen);
    CoffeeStation(counter, "CoffeeMachine2", 860.0f, 2, kitchen);

    // Wiring: the lists are the order of preference.
    WireKitchen(kitchen, customers);
    // Toaster1 is thus preferred to Toaster2, and the front plates 1 and 2 to the back plates 3
    // and 4, because the lists were filled in that order above.
    for (auto* toaster : kitchen.toasters) kitchen.stoves->Stove.emplace_back(toaster);
    for (auto* plate : kitchen.crapePlates) kitchen.plates->plates.emplace_back(plate);
    for (auto* holder : kitchen.cupHolders) kitchen.holders->container.emplace_back(holder);
    // Assigned as a whole, so anything already in the list is dropped. It holds the five food
    // sources; the coffee machines are not part of it.
    kitchen.products->clickItems = {kitchen.crapeSource, kitchen.chocolate, kitchen.strawberry, kitchen.whiteCream,
                                    kitchen.blueberries};
    // The copy holds plain pointers to components that live on the scene's objects, so it must not
    // be used once the scene is gone.
    return kitchen;
}
