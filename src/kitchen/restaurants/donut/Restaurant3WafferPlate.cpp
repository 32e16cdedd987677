/*
 * Supplies the shared plate logic with a single recipe, the one-entry wafer list paired with the
 * waffars dish. The list and the controller are set in
 * SettingPlatesAndTheirPossibleCombinitionIDS, so Recipes depends on that call.
 */
#include "kitchen/restaurants/donut/Restaurant3WafferPlate.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "kitchen/restaurants/donut/Restaurant3ServingItemsController.h"

using GCC = GameConstentController;

void Restaurant3WafferPlate::RefreshPlateCondition() {
    // Must come before ShowPlateLook, which picks the sprite by this level.
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GCC::Rest3_WafferPlateUpgrade, 0);
    Plate::RefreshPlateCondition();
    ShowPlateLook();
}

void Restaurant3WafferPlate::SettingPlatesAndTheirPossibleCombinitionIDS() {
    servingItemsController = Restaurant3ServingItemsController::InstanceRestaurant3;
    WfferID = {GCC::Rest3_Wafers};
}

std::vector<Plate::Recipe> Restaurant3WafferPlate::Recipes() const {
    const Restaurant3ServingItemsController* dishes = servingItemsController.Get();
    // Gives no recipe while the dish controller is absent.
    if (dishes == nullptr) return {};
    return {{&WfferID, dishes->waffars}};
}
