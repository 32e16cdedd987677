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
    return tableNo == breakfast.tableNo ? &breakfast : nullptr;
}
