/*
 * Matches a fish plate's contents to seafood dishes. The setup step stores the dish controller and
 * builds the title lists, and Recipes then pairs each list with its dish, so setup has to come
 * first.
 */
#include "kitchen/restaurants/seafood/Restaurant4FishPlate.h"

#include "economy/GameConstentController.h"
#include "kitchen/restaurants/seafood/Restaurant4ServingItemsController.h"

using GCC = GameConstentController;

void Restaurant4FishPlate::OnTap() {
    itemAchRewardOnCompletingGoals = InsideGameRewardOnCompletingGoals::ServeFish;
    Plate::OnTap();
}

void Restaurant4FishPlate::RefreshPlateCondition() { RefreshFrom(GCC::Rest4_FishPlatesUpgrade); }

void Restaurant4FishPlate::SettingPlatesAndTheirPossibleCombinitionIDS() {
    // The seafood dish controller must already be created, as its OnCreated sets this pointer.
    servingItemsController = Restaurant4ServingItemsController::InstanceRestaurant4;
    // Built afresh, so a second restaurant start cannot double the lists.
    FishID = {GCC::Rest4_Fish};
    FishLemonID = {GCC::Rest4_Fish, GCC::Rest4_Lemon};
    FishMiniesID = {GCC::Rest4_Fish, GCC::Rest4_Minies};
    FishLemonMiniesID = {GCC::Rest4_Fish, GCC::Rest4_Lemon, GCC::Rest4_Minies};
}

std::vector<Plate::Recipe> Restaurant4FishPlate::Recipes() const {
    const Restaurant4ServingItemsController* dishes = servingItemsController.Get();
    if (dishes == nullptr) return {};
    // Each entry points at a member list: fish with lemon, for example, pairs FishLemonID with
    // dishes->fishLemon.
    return {
        {&FishID, dishes->fish},
        {&FishLemonID, dishes->fishLemon},
        {&FishMiniesID, dishes->fishMines},
        {&FishLemonMiniesID, dishes->fishLemonMinies},
    };
}
