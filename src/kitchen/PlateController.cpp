/*
 * Registers the restaurant's plates and refreshes them, while both routing methods do nothing
 * until a subclass overrides them.
 */
#include "kitchen/PlateController.h"

#include "kitchen/Plate.h"

void PlateController::OnCreated() { Instance = this; }

void PlateController::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void PlateController::SendHeadItemToWordsPlate(CookingItem* /*item*/) {}

void PlateController::SendAddOnToWordsPlate(ItemsAddons* /*item*/) {}

void PlateController::RefreshPlateCondition() {
    // A copy is walked, so a refresh may change the list.
    const auto list = plates;
    for (const auto& ref : list)
        if (auto* plate = ref.Get()) plate->RefreshPlateCondition();
}
