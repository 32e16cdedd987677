/*
 * Builds a burger layer by layer and tells the generic plate which ingredient sets make which
 * dish. Each Keep or Move method runs the generic step first, then corrects the drawing order and
 * lifts the bun's top half. The top made with the first add-on is the one that the later steps
 * raise.
 */
#include "kitchen/restaurants/burger/Restaurant2_BurgerPlate.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "kitchen/CookingItem.h"
#include "kitchen/restaurants/burger/Restaurant2ServingItemsController.h"
#include "kitchen/restaurants/burger/Restaurant2_BurgerBun.h"

using GCC = GameConstentController;

void Restaurant2_BurgerPlate::OnTap() {
    itemAchRewardOnCompletingGoals = InsideGameRewardOnCompletingGoals::ServeBurger;
    Plate::OnTap();
}

void Restaurant2_BurgerPlate::RefreshPlateCondition() {
    advanceNumber = GameBusinessModel::Get_Int_PreferenceValue(GCC::Rest2_BurgerPlateUpgrade, 0);
    Plate::RefreshPlateCondition();
    ShowPlateLook();
}

// With the bun at index 0, index 1 puts the patty straight above it. This is the first of up to
// three rises: patty, cheese and lettuce lift the top from 0 to 10, 20 and 30 px, and
// burgerRotyPassPos then holds the 20 px position.
void Restaurant2_BurgerPlate::MoveHeadItemPlate(CookingItem* item) {
    Plate::MoveHeadItemPlate(item);
    if (item == nullptr) return;
    // The patty lies on the bottom bun, under the top half.
    item->Object().SetSiblingIndex(1);
    item->Object().localPosition = {0.0f, 0.0f};
    RaiseTop(burgerRotyPassMakh.Get(), kTopRise, burgerRotyPassPos);
}

void Restaurant2_BurgerPlate::Keep_First_AddOn_InPlate(ItemsAddons* item) {
    if (item == nullptr) return;
    Plate::Keep_First_AddOn_InPlate(item);
    const auto* bun = dynamic_cast<const Restaurant2_BurgerBun*>(item);
    // An add-on of another class still gets a top half, but with an empty sprite name.
    burgerRotyPassMakh = MakeBunTop(*item, bun ? bun->burgerPassShaklona : std::string());
}

void Restaurant2_BurgerPlate::Keep_Second_AddOn_InPlate(ItemsAddons* item) {
    if (item == nullptr) return;
    Plate::Keep_Second_AddOn_InPlate(item);
    // Index 2 puts the cheese right above the patty, even when lettuce is already on the plate.
    item->Object().SetSiblingIndex(2);
    RaiseTop(burgerRotyPassMakh.Get(), kTopRise, burgerRotyPassPos);
}

void Restaurant2_BurgerPlate::Keep_Three_AddOn_InPlate(ItemsAddons* item) {
    if (item == nullptr) return;
    Plate::Keep_Three_AddOn_InPlate(item);
    // The lettuce is placed after the top half exists, so the top is moved to the end to be drawn
    // over it.
    if (engine::SceneObject* top = burgerRotyPassMakh.Get()) top->SetAsLastSibling();
    RaiseTop(burgerRotyPassMakh.Get(), kTopRise, burgerRotyPassPos);
}

void Restaurant2_BurgerPlate::GanaratePlatesServingIDS(const std::string& itemName) { RecordAndMatch(itemName); }

void Restaurant2_BurgerPlate::SettingPlatesAndTheirPossibleCombinitionIDS() {
    // Needs the serving controller's OnCreated to have run; otherwise this stays null and Recipes
    // returns an empty list.
    servingItemsController = Restaurant2ServingItemsController::InstanceRestaurant2;
    burgerPattyID = {GCC::Rest2_BurgerMeat, GCC::Rest2_BurgerBun};
    burgerPattyCheeseID = {GCC::Rest2_BurgerBun, GCC::Rest2_BurgerMeat, GCC::Rest2_Paneer};
    burgerPattyGreenID = {GCC::Rest2_BurgerBun, GCC::Rest2_BurgerMeat, GCC::Rest2_GreenLeaves};
    burgerPattyGreeenCheeseID = {GCC::Rest2_BurgerBun, GCC::Rest2_BurgerMeat, GCC::Rest2_Paneer, GCC::Rest2_GreenLeaves};
}

// Each recipe points at a list held by this plate, so the result must not outlive it.
std::vector<Plate::Recipe> Restaurant2_BurgerPlate::Recipes() const {
    const Restaurant2ServingItemsController* dishes = servingItemsController.Get();
    if (dishes == nullptr) return {};
    return {
        {&burgerPattyID, dishes->burgerMeat},
        {&burgerPattyCheeseID, dishes->burgerMeatPaneer},
        {&burgerPattyGreenID, dishes->burgerMeatShenayPary},
        {&burgerPattyGreeenCheeseID, dishes->burgerMeatSheenayParyPaneer},
    };
}
