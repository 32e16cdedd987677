/*
 * Supplies the shared plate logic with its pastry data: three growing ingredient lists and the
 * dish each one stands for. The lists and the controller are set in
 * SettingPlatesAndTheirPossibleCombinitionIDS, which therefore has to come before Recipes is of
 * use.
 */
#include "kitchen/restaurants/donut/Restaurant3PestriesPlate.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "kitchen/restaurants/donut/Restaurant3ServingItemsController.h"

using GCC = GameConstentController;

void Restaurant3PestriesPlate::OnTap() {
    itemAchRewardOnCompletingGoals = InsideGameRewardOnCompletingGoals::ServePestris;
    Plate::OnTap();
}

void Restaurant3PestriesPlate::RefreshPlateCondition() {
    // Read before ShowPlateLook, which picks the plate's sprite by this number.
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GCC::Rest3_PastriesPlatesUpgrade, 0);
    Plate::RefreshPlateCondition();
    ShowPlateLook();
}

void Restaurant3PestriesPlate::SettingPlatesAndTheirPossibleCombinitionIDS() {
    servingItemsController = Restaurant3ServingItemsController::InstanceRestaurant3;
    // The shortest list already holds two entries, so a bare pastry matches none of them. Each
    // later list adds one topping in the order the plate controller admits them.
    PastrisCreamID = {GCC::Rest3_Pastries, GCC::Rest3_PastriesWhiteCream};
    PastrisCreamJellyID = {GCC::Rest3_Pastries, GCC::Rest3_PastriesWhiteCream, GCC::Rest3_PastriesJelly};
    PastrisCreamJellyCoConutID = {GCC::Rest3_Pastries, GCC::Rest3_PastriesWhiteCream, GCC::Rest3_PastriesJelly, GCC::Rest3_PastriesCoconut};
}

std::vector<Plate::Recipe> Restaurant3PestriesPlate::Recipes() const {
    const Restaurant3ServingItemsController* dishes = servingItemsController.Get();
    // No controller means no dishes to name, hence no recipes.
    if (dishes == nullptr) return {};
    return {{&PastrisCreamID, dishes->sweetPastriesCream}, {&PastrisCreamJellyID, dishes->sweetPastriesCreamJelly}, {&PastrisCreamJellyCoConutID, dishes->sweetPastriesCreamJellyCoconut}};
}
