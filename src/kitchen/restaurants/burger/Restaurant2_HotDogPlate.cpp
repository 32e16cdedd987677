/*
 * Assembles a hot dog and names the two ingredient sets that count as dishes. The bun brings its
 * top half with it, the sausage is slipped between the halves, and the recipes take their dishes
 * from the burger shop's serving controller.
 */
#include "kitchen/restaurants/burger/Restaurant2_HotDogPlate.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "kitchen/CookingItem.h"
#include "kitchen/restaurants/burger/Restaurant2ServingItemsController.h"
#include "kitchen/restaurants/burger/Restaurant2_HotDog.h"

using GCC = GameConstentController;

void Restaurant2_HotDogPlate::OnTap() {
    itemAchRewardOnCompletingGoals = InsideGameRewardOnCompletingGoals::ServeHotdogs;
    Plate::OnTap();
}

void Restaurant2_HotDogPlate::RefreshPlateCondition() {
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GCC::Rest2_HotDogPlateUpgrade, 0);
    Plate::RefreshPlateCondition();
    ShowPlateLook();
}

void Restaurant2_HotDogPlate::MoveHeadItemPlate(CookingItem* item) {
    Plate::MoveHeadItemPlate(item);
    // Index 1 lies between the bottom half at 0 and the top half, so the sausage is drawn under
    // the top.
    if (item) item->Object().SetSiblingIndex(1);
}

void Restaurant2_HotDogPlate::Keep_First_AddOn_InPlate(ItemsAddons* item) {
    if (item == nullptr) return;
    Plate::Keep_First_AddOn_InPlate(item);
    const auto* bun = dynamic_cast<const Restaurant2_HotDog*>(item);
    hotDogTop = MakeBunTop(*item, bun ? bun->hotDogShakalOna : std::string());
    // The full 15 px is given at once, because the sausage step here does not raise the top again
    // as the burger plate's patty step does. A top that could not be made is ignored by RaiseTop.
    RaiseTop(hotDogTop.Get(), kTopRise, burgerTopLocalPosition);
}

void Restaurant2_HotDogPlate::GanaratePlatesServingIDS(const std::string& itemName) { RecordAndMatch(itemName); }

void Restaurant2_HotDogPlate::SettingPlatesAndTheirPossibleCombinitionIDS() {
    // Read when the plate is set up, so the serving controller has to exist by then; without it
    // Recipes is empty.
    servingItemsController = Restaurant2ServingItemsController::InstanceRestaurant2;
    meatID = {GCC::Rest2_HotDogMeat, GCC::Rest2_HotDogRoty};
    hotDogMeatChakniID = {GCC::Rest2_HotDogRoty, GCC::Rest2_HotDogMeat, GCC::Rest2_Chakni};
}

std::vector<Plate::Recipe> Restaurant2_HotDogPlate::Recipes() const {
    const Restaurant2ServingItemsController* dishes = servingItemsController.Get();
    if (dishes == nullptr) return {};
    return {{&meatID, dishes->hotDogMeat}, {&hotDogMeatChakniID, dishes->hotDogMeatChakni}};
}
