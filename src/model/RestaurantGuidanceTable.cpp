#include "model/RestaurantGuidanceTable.h"

#include <algorithm>

namespace {

// Tutorial objects of the breakfast house: 0 crepe source, 1 toaster,
// 2 plate, 3 chocolate, 4 strawberries, 5 white cream, 6 blueberries, 7 coffee.
std::vector<GuidanceStep> CrepeSteps(const std::string& prefix, std::vector<std::pair<std::string, int>> toppings) {
    std::vector<GuidanceStep> steps{{prefix + "crapyClicked", 0}, {prefix + "StoveClicked", 1}};
    for (auto& [name, object] : toppings) steps.push_back({prefix + name + "Clicked", object});
    steps.push_back({prefix + "PlateClicked", 2});
    return steps;
}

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

// Tutorial objects of the burger shop: 0 burger bun, 1 patty source, 2 first
// patty grill, 3 first burger plate, 4 juice glass holder, 5 lettuce, 6 hot-dog
// bun, 7 sausage source, 8 first sausage grill, 9 first hot-dog plate,
// 10 ketchup, 11 cheese, 12 fryer, 13 first fries basket. A dish's steps are
// its bun, its meat, the grill, its add-ons in the order given, its plate.
struct Rest2Line {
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

struct AddOnStep {
    std::string name;
    int object;
    std::string phrase;
};

const AddOnStep kLettuce{"GreenLeave", 5, "Add lettuce on the patty."};
const AddOnStep kCheese{"Cheese", 11, "Add a slice of cheese."};
const AddOnStep kKetchup{"CheeseSauce", 10, "Add ketchup on the sausage."};

std::vector<GuidanceStep> Rest2Steps(const std::string& prefix, const Rest2Line& line,
                                     const std::vector<AddOnStep>& addOns) {
    std::vector<GuidanceStep> steps{{prefix + line.bunStep, line.bun, line.bunPhrase},
                                    {prefix + line.meatStep, line.meat, line.meatPhrase},
                                    {prefix + "StoveClicked", line.grill, line.grillPhrase}};
    for (const AddOnStep& a : addOns) steps.push_back({prefix + a.name + "Clicked", a.object, a.phrase});
    steps.push_back({prefix + "PlateClicked", line.plate, line.platePhrase});
    return steps;
}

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

}  // namespace

const GuidedDish* RestaurantGuidanceTable::Find(const std::string& dishName) const {
    for (const GuidedDish& d : dishes)
        if (d.dishName == dishName) return &d;
    return nullptr;
}

std::vector<const GuidedDish*> RestaurantGuidanceTable::TaughtOn(int levelIndex) const {
    std::vector<const GuidedDish*> taught;
    for (const GuidedDish& d : dishes)
        if (d.levelIndex == levelIndex) taught.push_back(&d);
    std::stable_partition(taught.begin(), taught.end(), [](const GuidedDish* d) { return !d->closesLevel; });
    return taught;
}

int RestaurantGuidanceTable::DishLevels() const {
    int levels = 0;
    for (const GuidedDish& d : dishes) levels = std::max(levels, d.levelIndex + 1);
    return levels;
}

const RestaurantGuidanceTable* GuidanceTableOf(int tableNo) {
    static const RestaurantGuidanceTable breakfast = BreakfastHouse();
    static const RestaurantGuidanceTable burgerShop = BurgerShop();
    for (const RestaurantGuidanceTable* table : {&breakfast, &burgerShop})
        if (table->tableNo == tableNo) return table;
    return nullptr;
}
