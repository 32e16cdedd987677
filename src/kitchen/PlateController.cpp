/*
 * Routes cooked head items and add-ons to the restaurant's plates. Both searches walk the list in
 * order, skip plates that are gone or not yet usable, and stop at the first one the TakesHeadItem
 * or AddOnSlot rule admits. The Send methods then let that plate do the placing.
 */
#include "kitchen/PlateController.h"

#include "engine/core/Engine.h"
#include "kitchen/CookingItem.h"
#include "kitchen/ItemsAddons.h"
#include "kitchen/Plate.h"

void PlateController::OnCreated() { Instance = this; }

void PlateController::OnDestroyed() {
    // The check keeps a controller destroyed late from clearing the claim of one created after it.
    if (Instance == this) Instance = nullptr;
}

void PlateController::SendHeadItemToWordsPlate(CookingItem* item) {
    if (item == nullptr) return;
    if (Plate* plate = PlateForHeadItem(*item)) plate->MoveHeadItemPlate(item);
}

void PlateController::SendAddOnToWordsPlate(ItemsAddons* item) {
    if (item == nullptr) return;
    int slot = 0;
    Plate* plate = PlateForAddOn(*item, &slot);
    // No plate counts as slot 0, so the add-on copy reaches the default branch and is destroyed.
    switch (plate ? slot : 0) {
        case 1: plate->Keep_First_AddOn_InPlate(item); return;
        case 2: plate->Keep_Second_AddOn_InPlate(item); return;
        case 3: plate->Keep_Three_AddOn_InPlate(item); return;
        case 4: plate->Keep_Four_AddOn_InPlate(item); return;
        default: engine::Engine::Current().Destroy(item->Owner());
    }
}

Plate* PlateController::PlateForHeadItem(const CookingItem& item) const {
    for (const auto& ref : plates) {
        Plate* plate = ref.Get();
        if (plate && plate->isplateIsAbleToUse && TakesHeadItem(*plate, item)) return plate;
    }
    return nullptr;
}

Plate* PlateController::PlateForAddOn(const ItemsAddons& item, int* slot) const {
    for (const auto& ref : plates) {
        Plate* plate = ref.Get();
        if (plate == nullptr || !plate->isplateIsAbleToUse) continue;
        const int admitted = AddOnSlot(*plate, item);
        // An answer outside 1 to 4 means refusal, and the search goes on to the next plate.
        if (admitted < 1 || admitted > 4) continue;
        if (slot) *slot = admitted;
        return plate;
    }
    if (slot) *slot = 0;
    return nullptr;
}

void PlateController::RefreshPlateCondition() {
    // Walks a copy, so a refresh that changes plates cannot invalidate the loop.
    const auto list = plates;
    for (const auto& ref : list)
        if (auto* plate = ref.Get()) plate->RefreshPlateCondition();
}
