/*
 * Matches a lobster plate's contents to seafood dishes. The setup step stores the dish controller
 * and fills four title lists, and Recipes pairs each with its dish for the plate logic to test.
 */
#include "kitchen/restaurants/seafood/Restaurant4LoobsterPlate.h"

#include "economy/GameConstentController.h"
#include "kitchen/restaurants/seafood/Restaurant4ServingItemsController.h"

using GCC = GameConstentController;

void Restaurant4LoobsterPlate::OnTap() {
    itemAchRewardOnCompletingGoals = InsideGameRewardOnCompletingGoals::ServeLobster;
    Plate::OnTap();
}

void Restaurant4LoobsterPlate::RefreshPlateCondition() { RefreshFrom(GCC::Rest4_LoobsterPLatesUpgrade); }

void Restaurant4LoobsterPlate::SettingPlatesAndTheirPossibleCombinitionIDS() {
    servingItemsController = Restaurant4ServingItemsController::InstanceRestaurant4;
    // Built afresh, so a second restaurant start cannot double the lists.
    seadFoodLoobsterID = {GCC::Rest4_Loobster};
    seafoofLoobsterAsparagusID = {GCC::Rest4_Loobster, GCC::Rest4_Asparagus};
    seafoofLoobsterVinagerID = {GCC::Rest4_Loobster, GCC::Rest4_Vinager};
    seafoofLoobsterAsparagusVinagerID = {GCC::Rest4_Loobster, GCC::Rest4_Asparagus, GCC::Rest4_Vinager};
}

std::vector<Plate::Recipe> Restaurant4LoobsterPlate::Recipes() const {
    const Restaurant4ServingItemsController* dishes = servingItemsController.Get();
    // Before setup has run, or once the controller is gone, the plate offers no recipes at all.
    if (dishes == nullptr) return {};
    // The entries hold addresses of member lists, so they are valid only while this plate exists;
    // lobster with vinegar, for example, pairs seafoofLoobsterVinagerID with
    // dishes->loobsterVinager.
    return {
        {&seadFoodLoobsterID, dishes->loobster},
        {&seafoofLoobsterAsparagusID, dishes->loobsterAsparagus},
        {&seafoofLoobsterVinagerID, dishes->loobsterVinager},
        {&seafoofLoobsterAsparagusVinagerID, dishes->loobsterAsparagusVinager},
    };
}
