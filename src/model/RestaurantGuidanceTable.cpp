/*
 * Builds the step-by-step tutorial tables of four restaurants and answers lookups on them. Each
 * builder lists its dishes, and the step helpers join a dish's prefix to fixed suffixes to get the
 * step names. GuidanceTableOf is the way in: its first call builds all four tables, and later
 * calls return pointers to the same constant objects. Find and TaughtOn then return pointers into
 * a table's own dish list, so nothing is copied and the results last as long as that table does.
 * Object numbers are local to one restaurant, so 5 means something different in each table.
 */
#include "model/RestaurantGuidanceTable.h"

#include <algorithm>
#include <utility>

namespace {

// Tutorial objects of the breakfast house: 0 crepe source, 1 toaster,
// 2 plate, 3 chocolate, 4 strawberries, 5 white cream, 6 blueberries, 7 coffee.
std::vector<GuidanceStep> CrepeSteps(const std::string& prefix, std::vector<std::pair<std::string, int>> toppings) {
    // Names are plain concatenation, so prefix and suffix must match the expected step name letter
    // for letter. With prefix "Rest1ToastCheeseTut" and {"Cheese", 5}, the steps end in
    // crapyClicked, StoveClicked, CheeseClicked and PlateClicked, on objects 0, 1, 5, 2.
    std::vector<GuidanceStep> steps{{prefix + "crapyClicked", 0}, {prefix + "StoveClicked", 1}};
    for (auto& [name, object] : toppings) steps.push_back({prefix + name + "Clicked", object});
    // The plate goes in after the toppings, because tapping it ends the dish.
    steps.push_back({prefix + "PlateClicked", 2});
    return steps;
}

// The drink has an empty step list and carries its object number, 7, directly; the crepes do the
// reverse, with steps and -1 in that place. The drink and the chocolate crepe share level index 0,
// and the others follow one per level.
RestaurantGuidanceTable BreakfastHouse() {
    RestaurantGuidanceTable t;
    t.tableNo = 1;
    t.dishes = {
        {"drink", "drink", 0, {}, 7, "Rest1CoffeeTut", true},
        {"crapeChocolate", "crapeChocolate", 0, CrepeSteps("Rest1ToastChocolateTut", {{"Chocolate", 3}}), -1,
         "Rest1ToastChocolateTut", false},
        {"crpaeWhiteCream", "crapeWhiteCream", 1, CrepeSteps("Rest1ToastCheeseTut", {{"Cheese", 5}}), -1,
         "Rest1ToastCheeseTut", true},
        {"crapeChocolateStrawberry", "crapeChocolateStraberry", 2,
         CrepeSteps("Rest1ToastChocolateBerriesTut", {{"Chocolate", 3}, {"Berries", 4}}), -1,
         "Rest1ToastChocolateBerriesTut", true},
        {"crapeWhiteCreamEggBlueBerries", "crapeWhiteBlueBerries", 3,
         CrepeSteps("Rest1ToastCheeseEggTut", {{"Cheese", 5}, {"BlueBerries", 6}}), -1, "Rest1ToastCheeseEggTut",
         true},
    };
    return t;
}

// A line that cooks: its source step, stove and plate (tutorial objects) and their phrases.
struct CookedLine {
    // A complete suffix that already ends in "Clicked", unlike AddOnStep::name, which gets that
    // ending added.
    std::string sourceStep;
    int source, stove, plate;
    std::string sourcePhrase, stovePhrase, platePhrase;
};

// One topping, shared by every dish that uses it, so its object and phrase are the same wherever
// it appears. The name is a bare stem: "GreenLeave" becomes prefix + "GreenLeaveClicked".
struct AddOnStep {
    std::string name;
    int object;
    std::string phrase;
};

// A cooked dish's steps: its source, its stove, its add-ons, its plate.
std::vector<GuidanceStep> CookedSteps(const std::string& prefix, const CookedLine& line,
                                      const std::vector<AddOnStep>& addOns) {
    // The second step is named "StoveClicked" whatever the appliance is, be it grill, fryer, oven
    // or pot; only the object number and phrase tell them apart. For kDonutLine with chocolate and
    // sprinkles the objects run 0, 1, 6, 8, 2. With no add-ons, three steps remain.
    std::vector<GuidanceStep> steps{{prefix + line.sourceStep, line.source, line.sourcePhrase},
                                    {prefix + "StoveClicked", line.stove, line.stovePhrase}};
    for (const AddOnStep& a : addOns) steps.push_back({prefix + a.name + "Clicked", a.object, a.phrase});
    steps.push_back({prefix + "PlateClicked", line.plate, line.platePhrase});
    return steps;
}

// Tutorial objects of the burger shop: 0 burger bun, 1 patty source, 2 first
// patty grill, 3 first burger plate, 4 juice glass holder, 5 lettuce, 6 hot-dog
// bun, 7 sausage source, 8 first sausage grill, 9 first hot-dog plate,
// 10 ketchup, 11 cheese, 12 fryer, 13 first fries basket. A dish's steps are
// its bun, its meat, the grill, its add-ons in the order given, its plate.
struct Rest2Line {
    // Filled by position, and neighbouring fields share a type, so swapped values still compile.
    // Keep the order bun, meat, grill, plate in both the numbers and the phrases.
    std::string bunStep, meatStep;
    int bun, meat, grill, plate;
    std::string bunPhrase, meatPhrase, grillPhrase, platePhrase;
};

const Rest2Line kBurgerLine{"BurgerClicked", "PattyClicked", 0, 1, 2, 3,
                            "Put a bun on the plate first.", "Tap a patty to grill it.",
                            "Tap the grilled patty to lay it on the bun.", "Tap the burger to serve it."};
const Rest2Line kHotDogLine{"Rest2HotDogClicked", "Rest2SausageClicked", 6, 7, 8, 9,
                            "Put a hot-dog bun on the tray first.", "Tap a sausage to grill it.",
                            "Tap the grilled sausage to put it in the bun.", "Tap the hot dog to serve it."};

// These numbers follow the burger shop's object list and must not be reused for another
// restaurant.
const AddOnStep kLettuce{"GreenLeave", 5, "Add lettuce on the patty."};
const AddOnStep kCheese{"Cheese", 11, "Add a slice of cheese."};
// The stem must stay distinct from kCheese's: "CheeseSauceClicked" and "CheeseClicked" are
// separate steps.
const AddOnStep kKetchup{"CheeseSauce", 10, "Add ketchup on the sausage."};

// Puts the bun step in front of an ordinary cooked line. A hot dog with ketchup gives objects 6,
// 7, 8, 10, 9: bun, sausage, grill, ketchup, tray.
std::vector<GuidanceStep> Rest2Steps(const std::string& prefix, const Rest2Line& line,
                                     const std::vector<AddOnStep>& addOns) {
    std::vector<GuidanceStep> steps{{prefix + line.bunStep, line.bun, line.bunPhrase}};
    // Meat, grill and plate take the places of source, stove and plate, so CookedSteps can produce
    // everything after the bun.
    const CookedLine meat{line.meatStep, line.meat, line.grill, line.plate,
                          line.meatPhrase, line.grillPhrase, line.platePhrase};
    // The returned vector lives until the loop ends and is then dropped, so its steps can be moved
    // out instead of copied.
    for (GuidanceStep& step : CookedSteps(prefix, meat, addOns)) steps.push_back(std::move(step));
    return steps;
}

// Add-on order is the order the player is taught: {kCheese, kLettuce} gives 0, 1, 2, 11, 5, 3,
// with cheese before lettuce. Fries have a single handwritten step on the basket, since the fryer
// fills it without a tap.
RestaurantGuidanceTable BurgerShop() {
    RestaurantGuidanceTable t;
    t.tableNo = 2;
    t.dishes = {
        {"drink", "drink", 0, {}, 4, "Rest2JuiceTut", true, "Tap the juice to serve it."},
        {"patty", "burgerMeat", 0, Rest2Steps("Rest2BurgerPatty", kBurgerLine, {}), -1, "Rest2BurgerPatty", false},
        {"burgerMeatShenayPary", "burgerMeatShenayPary", 1,
         Rest2Steps("Rest2BurgerPattyGreenLeavesTut", kBurgerLine, {kLettuce}), -1, "Rest2BurgerPattyGreenLeavesTut",
         true},
        {"hotDogSausage", "hotDogMeat", 2, Rest2Steps("Rest2HotDogSausageTut", kHotDogLine, {}), -1,
         "Rest2HotDogSausageTut", true},
        {"hotDogSausagePaeerSauce", "hotDogMeatChakni", 3,
         Rest2Steps("Rest2HotDogSausageCheeseSauceTut", kHotDogLine, {kKetchup}), -1,
         "Rest2HotDogSausageCheeseSauceTut", true},
        {"burgerMeatPaneerSheanyPary", "burgerMeatSheenayParyPaneer", 4,
         Rest2Steps("Rest2BurgerPattyCheeseGreenLeavesTut", kBurgerLine, {kCheese, kLettuce}), -1,
         "Rest2BurgerPattyCheeseGreenLeavesTut", true},
        {"aloganoChips", "aloganoChips", 5,
         {{"Rest2FriesTutFriesHolderClicked", 13, "The fryer fills its baskets: tap the fries to serve them."}}, -1,
         "Rest2FriesTut", true},
    };
    return t;
}

// Tutorial objects of the donut shop: 0 donut dough, 1 first fryer basket,
// 2 first donut plate, 3 pastry dough, 4 first oven, 5 first pastry plate,
// 6 chocolate, 7 strawberry cream, 8 sprinkles, 9 jelly, 10 coconut,
// 11 white cream, 12 milkshake glass holder, 13 first wafer spot, 14 waffle
// iron. A donut or pastry is its dough, its fryer or oven, its toppings in
// the order given, its plate.
const CookedLine kDonutLine{"Rest3Rest3DonutClicked", 0, 1, 2, "Tap the dough to fry a donut.",
                            "Tap the fried donut to put it on a plate.", "Tap the donut to serve it."};
// Same shape as the donut line but with its own dough, oven and plate, so the toppings decide the
// rest: cream, jelly and coconut give 3, 4, 11, 9, 10, 5.
const CookedLine kPastryLine{"Rest3PastriesClicked", 3, 4, 5, "Tap the dough to bake a pastry.",
                             "Tap the baked pastry to put it on a plate.", "Tap the pastry to serve it."};

const AddOnStep kStrawberryCream{"Strawberry", 7, "Add strawberry cream."};
const AddOnStep kChocolate{"Chocolate", 6, "Add chocolate."};
const AddOnStep kSprinkles{"Sprinkles", 8, "Add sprinkles."};
const AddOnStep kWhiteCream{"Cream", 11, "Add white cream."};
const AddOnStep kJelly{"Jelly", 9, "Add jelly."};
const AddOnStep kCoconut{"Coconut", 10, "Add coconut."};

// Wafers are written out by hand because they have no plate step: the iron (14) comes first, then
// the wafer spot (13). Level indexes run from 0 to 6, with the milkshake and the strawberry donut
// sharing 0.
RestaurantGuidanceTable DonutShop() {
    RestaurantGuidanceTable t;
    t.tableNo = 3;
    t.dishes = {
        {"drink", "drink", 0, {}, 12, "Rest3ShakeTut", true, "Tap the milkshake to serve it."},
        {"donutStrawberry", "donutStrawberryCream", 0,
         CookedSteps("Rest3DonutStrawberryTut", kDonutLine, {kStrawberryCream}), -1, "Rest3DonutStrawberryTut",
         false},
        {"pastriesCream", "sweetPastriesCream", 1, CookedSteps("Rest3PastriesCreamTut", kPastryLine, {kWhiteCream}),
         -1, "Rest3PastriesCreamTut", true},
        {"donutChocolate", "donutsChocolate", 2, CookedSteps("Rest3DonutChocolateTut", kDonutLine, {kChocolate}), -1,
         "Rest3DonutChocolateTut", true},
        {"pastriesCreamJelly", "sweetPastriesCreamJelly", 3,
         CookedSteps("Rest3PastriesCreamJellyTut", kPastryLine, {kWhiteCream, kJelly}), -1,
         "Rest3PastriesCreamJellyTut", true},
        {"donutChocolateSprinkles", "donutsChocolateSprinkles", 4,
         CookedSteps("Rest3DonutChocolateSprinklesTut", kDonutLine, {kChocolate, kSprinkles}), -1,
         "Rest3DonutChocolateSprinklesTut", true},
        {"cupCake", "waffars", 5,
         {{"Rest3WaferTutWaferStoveClicked", 14, "Tap the waffle iron to bake wafers."},
          {"Rest3WaferTutWaferHolderClicked", 13, "Tap a wafer to serve it."}},
         -1, "Rest3WaferTut", true},
        {"pastriesCreamJellyCoconut", "sweetPastriesCreamJellyCoconut", 6,
         CookedSteps("Rest3PastriesCreamJellyCoconutTut", kPastryLine, {kWhiteCream, kJelly, kCoconut}), -1,
         "Rest3PastriesCreamJellyCoconutTut", true},
    };
    return t;
}

// Tutorial objects of the seafood restaurant: 0 lobster source, 1 first
// lobster pot, 2 first lobster plate, 3 fish source, 4 first fish grill,
// 5 first fish plate, 6 vinegar sauce, 7 asparagus, 8 lemon, 9 minced
// garnish, 10 wine glass spot, 11 salad mixer, 12 first bowl spot.
const CookedLine kLobsterLine{"Rest4LoobsterClicked", 0, 1, 2, "Tap a lobster to cook it.",
                              "Tap the cooked lobster to put it on a plate.", "Tap the lobster to serve it."};
// The suffix is joined as it stands, so "Rest4FishTut" gives "Rest4FishTutFishClicked", while the
// lobster's suffix brings its own "Rest4" along.
const CookedLine kFishLine{"FishClicked", 3, 4, 5, "Tap a fish to grill it.",
                           "Tap the grilled fish to put it on a plate.", "Tap the fish to serve it."};

const AddOnStep kVinegar{"Vinager", 6, "Add vinegar sauce."};
const AddOnStep kAsparagus{"Asapagrus", 7, "Add asparagus."};
const AddOnStep kLemon{"Leamon", 8, "Add lemon."};
const AddOnStep kMinies{"Minies", 9, "Add minced garnish."};

// Wine, lobster and fish all sit on level index 0. Rows that need the last flag put {} before it,
// because values are matched by position; shorter rows leave the trailing fields at their
// defaults.
RestaurantGuidanceTable SeaFood() {
    RestaurantGuidanceTable t;
    t.tableNo = 4;
    // Set in this table alone; the other three keep the default.
    t.animatesRing = false;
    t.dishes = {
        {"drink", "wine", 0, {}, 10, "Rest4WineTut", true, "Tap the wine to serve it."},
        {"seaFoodLoobster", "loobster", 0, CookedSteps("Rest4LoobsterTut", kLobsterLine, {}), -1, "Rest4LoobsterTut",
         false},
        {"seaFoodFish", "fish", 0, CookedSteps("Rest4FishTut", kFishLine, {}), -1, "Rest4FishTut", false, {}, true},
        {"seaFoodLoobsterAsapagrus", "loobsterAsparagus", 1,
         CookedSteps("Rest4LoobsterAsapagrusTut", kLobsterLine, {kAsparagus}), -1, "Rest4LoobsterAsapagrusTut", true,
         {}, true},
        {"seaFoodFishLeamon", "fishLemon", 2, CookedSteps("Rest4FishLeamonTut", kFishLine, {kLemon}), -1,
         "Rest4FishLeamonTut", true},
        {"seFoodFishMinies", "fishMines", 3, CookedSteps("Rest4FishMiniesTut", kFishLine, {kMinies}), -1,
         "Rest4FishMiniesTut", true},
        {"Salad", "mixVegitable", 4,
         {{"Rest4SaladTutSaladStoveClicked", 11, "Tap the mixer to make salads."},
          {"Rest4SaladTutSaladHolderClicked", 12, "Tap a salad bowl to serve it."}},
         -1, "Rest4SaladTut", true},
        {"seaFoodLoobsterVinager", "loobsterVinager", 5,
         CookedSteps("Rest4LoobsterVinagerTut", kLobsterLine, {kVinegar}), -1, "Rest4LoobsterVinagerTut", true},
    };
    return t;
}

}  // namespace

// Exact, case-sensitive match on dishName; the first hit wins. Several rows spell their first two
// names differently, such as "patty" and "burgerMeat", so the caller must pass the dishName form.
// Returns null when nothing matches.
const GuidedDish* RestaurantGuidanceTable::Find(const std::string& dishName) const {
    for (const GuidedDish& d : dishes)
        if (d.dishName == dishName) return &d;
    return nullptr;
}

// Gives the dishes of one level in table order, except that those marked closesLevel move to the
// end. If A, B and C share a level and B closes it, the result is A, C, B. A level that teaches
// nothing gives an empty list.
std::vector<const GuidedDish*> RestaurantGuidanceTable::TaughtOn(int levelIndex) const {
    std::vector<const GuidedDish*> taught;
    for (const GuidedDish& d : dishes)
        if (d.levelIndex == levelIndex) taught.push_back(&d);
    // The stable form matters: a plain partition could shuffle dishes within either group and
    // change the teaching order.
    std::stable_partition(taught.begin(), taught.end(), [](const GuidedDish* d) { return !d->closesLevel; });
    return taught;
}

// Counts levels, not dishes: the highest level index plus one. The breakfast house has five dishes
// on indexes 0, 0, 1, 2, 3, which gives 4. A table without dishes gives 0.
int RestaurantGuidanceTable::DishLevels() const {
    int levels = 0;
    for (const GuidedDish& d : dishes) levels = std::max(levels, d.levelIndex + 1);
    return levels;
}

// The tables are built from this file's constants, so the first call must come after those are
// initialised, not from another file's static initialiser. Returns null for a number no table has,
// so callers must check.
const RestaurantGuidanceTable* GuidanceTableOf(int tableNo) {
    static const RestaurantGuidanceTable breakfast = BreakfastHouse();
    static const RestaurantGuidanceTable burgerShop = BurgerShop();
    static const RestaurantGuidanceTable donutShop = DonutShop();
    static const RestaurantGuidanceTable seaFood = SeaFood();
    // Matching goes by tableNo, not by position, so each table needs its own number. A new
    // restaurant needs both a static above and an entry in this list to be found.
    for (const RestaurantGuidanceTable* table : {&breakfast, &burgerShop, &donutShop, &seaFood})
        if (table->tableNo == tableNo) return table;
    return nullptr;
}
