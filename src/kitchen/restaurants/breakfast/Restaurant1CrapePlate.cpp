/*
 * Turns the titles of the parts put on a crepe plate into a dish. Setup fills one title list per
 * dish and takes the controller that owns the dishes; Recipes pairs the two, and each part added
 * is recorded and matched against those pairs. Setup therefore has to run after the dish
 * controller has claimed its instance and before the first part arrives.
 */
#include "kitchen/restaurants/breakfast/Restaurant1CrapePlate.h"

#include <algorithm>

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "kitchen/CookingItem.h"
#include "kitchen/UpgradeSprites.h"
#include "kitchen/restaurants/breakfast/Restauarant1ServingItemsController.h"

using GCC = GameConstentController;

void Restaurant1CrapePlate::OnTap() {
    // Set ahead of the generic tap, so the achievement is already in place while that tap is
    // handled.
    itemAchRewardOnCompletingGoals = InsideGameRewardOnCompletingGoals::ServeToast;
    Plate::OnTap();
}

void Restaurant1CrapePlate::RefreshPlateCondition() {
    // The crepe plates start at level 1, as the upgrade screen counts them.
    advanceNumber = GameBusinessModel::CrapeStationLevel(GCC::Rest1_ToastPlateUpgrade);
    // The level is assigned before this call so that the generic refresh works from the current
    // one.
    Plate::RefreshPlateCondition();
    std::string look;
    if (auto* image = ItemImage(); image && UpgradeSprites::Pick(advanceSprite, advanceNumber, look, *this, "advanceSprite")) {
        image->SetSprite(look);
        image->SetNativeSize();
    }
}

void Restaurant1CrapePlate::MoveHeadItemPlate(CookingItem* item) {
    Plate::MoveHeadItemPlate(item);
    // The crepe lies above the plate's own first part and below the toppings.
    if (item) item->Object().SetSiblingIndex(1);
}

void Restaurant1CrapePlate::GanaratePlatesServingIDS(const std::string& itemName) {
    // Without the controller Recipes is empty and no dish could match, so the title is only
    // recorded, which keeps Holds correct for later toppings. An empty title skips this branch.
    if (!itemName.empty() && servingItemsController.Get() == nullptr) {
        platesProdcuctList.push_back(itemName);
        engine::Log::Write(Object().Path() + ": the crepe plate has no serving-items controller; it cannot name its dish");
        return;
    }
    RecordAndMatch(itemName);
}

// Each entry points at a member list rather than copying it, so the result must not outlive the
// plate.
std::vector<Plate::Recipe> Restaurant1CrapePlate::Recipes() const {
    const Restauarant1ServingItemsController* dishes = servingItemsController.Get();
    if (dishes == nullptr) return {};
    return {
        {&toastID, dishes->crape},
        {&toastChocolateID, dishes->crapeChocolate},
        {&toastCheeseSauceID, dishes->crapeWhiteCream},
        {&toastChocolateBerriesID, dishes->crapeChocolateStraberry},
        {&toastCheeseSauceEggID, dishes->crapeWhiteBlueBerries},
    };
}

void Restaurant1CrapePlate::SettingPlatesAndTheirPossibleCombinitionIDS() {
    servingItemsController = Restauarant1ServingItemsController::InstanceRestauarant1;
    // Built afresh, so a second restaurant start cannot double the lists and break every match.
    toastID = {GCC::Rest1_Crape};
    // Titles stand in the order the parts can arrive: the crepe, its first topping, then the
    // second that needs it. A crepe with chocolate and strawberry gives Rest1_Crape,
    // Res1_Chocolate, Rest1_Strawberry.
    toastChocolateID = {GCC::Rest1_Crape, GCC::Res1_Chocolate};
    toastCheeseSauceID = {GCC::Rest1_Crape, GCC::Rest1_Paneer};
    toastChocolateBerriesID = {GCC::Rest1_Crape, GCC::Res1_Chocolate, GCC::Rest1_Strawberry};
    toastCheeseSauceEggID = {GCC::Rest1_Crape, GCC::Rest1_Paneer, GCC::Rest1_BlueBerries};
}

// Compares whole titles with those recorded so far; the plate controller asks this before
// admitting a second topping.
bool Restaurant1CrapePlate::Holds(const std::string& title) const {
    return std::find(platesProdcuctList.begin(), platesProdcuctList.end(), title) != platesProdcuctList.end();
}
