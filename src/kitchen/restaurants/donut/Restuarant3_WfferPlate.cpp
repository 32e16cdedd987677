/*
 * Sets up a plate whose one recipe is a lone wafer. The setup step must run before Recipes, which
 * otherwise has no dish controller and returns an empty list.
 */
#include "kitchen/restaurants/donut/Restuarant3_WfferPlate.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "kitchen/restaurants/donut/Restaurant3ServingItemsController.h"

using GCC = GameConstentController;

void Restuarant3_WfferPlate::RefreshPlateCondition() {
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GCC::Rest3_WafferPlateUpgrade, 0);
    Plate::RefreshPlateCondition();
    ShowPlateLook();
}

void Restuarant3_WfferPlate::SettingPlatesAndTheirPossibleCombinitionIDS() {
    servingItemsController = Restaurant3ServingItemsController::InstanceRestaurant3;
    SweetCupCakeID = {GCC::Rest3_Wafers};
}

std::vector<Plate::Recipe> Restuarant3_WfferPlate::Recipes() const {
    const Restaurant3ServingItemsController* dishes = servingItemsController.Get();
    if (dishes == nullptr) return {};
    // The recipe takes the address of this plate's own list, so it must not outlive the plate.
    return {{&SweetCupCakeID, dishes->waffars}};
}
