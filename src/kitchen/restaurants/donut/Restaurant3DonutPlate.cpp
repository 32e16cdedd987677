/*
 * Supplies the shared plate logic with its donut data: the ingredient lists that count as dishes
 * and the dish each one stands for. SettingPlatesAndTheirPossibleCombinitionIDS has to run before
 * Recipes, since Recipes reads the lists it fills and reaches the dishes through the controller it
 * stores.
 */
#include "kitchen/restaurants/donut/Restaurant3DonutPlate.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "kitchen/restaurants/donut/Restaurant3ServingItemsController.h"

using GCC = GameConstentController;

void Restaurant3DonutPlate::OnTap() {
    itemAchRewardOnCompletingGoals = InsideGameRewardOnCompletingGoals::ServeDonut;
    Plate::OnTap();
}

void Restaurant3DonutPlate::RefreshPlateCondition() {
    // The level goes in first because ShowPlateLook uses advanceNumber to pick the sprite.
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GCC::Rest3_DonutPlatesUpgrade, 0);
    Plate::RefreshPlateCondition();
    ShowPlateLook();
}

void Restaurant3DonutPlate::SettingPlatesAndTheirPossibleCombinitionIDS() {
    servingItemsController = Restaurant3ServingItemsController::InstanceRestaurant3;
    donutID = {GCC::Rest3_Donut};
    donutChocolateID = {GCC::Rest3_Donut, GCC::Rest3_DonutChocolate};
    donutStrawberryCreamID = {GCC::Rest3_Donut, GCC::Rest3_DonutStrawberryCream};
    donutChocolateSprinklesID = {GCC::Rest3_Donut, GCC::Rest3_DonutChocolate, GCC::Rest3_DonutSprinkles};
    donutStrawberryCreamSprinklesID = {GCC::Rest3_Donut, GCC::Rest3_DonutStrawberryCream, GCC::Rest3_DonutSprinkles};
}

std::vector<Plate::Recipe> Restaurant3DonutPlate::Recipes() const {
    const Restaurant3ServingItemsController* dishes = servingItemsController.Get();
    // Without the dish controller there is nothing to pair the lists with, so the plate offers no
    // recipes.
    if (dishes == nullptr) return {};
    // Entries are built from the addresses of this plate's own lists. For example, donut plus
    // chocolate plus sprinkles leads to donutsChocolateSprinkles.
    return {{&donutID, dishes->donut}, {&donutChocolateID, dishes->donutsChocolate}, {&donutStrawberryCreamID, dishes->donutStrawberryCream}, {&donutChocolateSprinklesID, dishes->donutsChocolateSprinkles}, {&donutStrawberryCreamSprinklesID, dishes->donutStrawberryCreamSprinkles}};
}
