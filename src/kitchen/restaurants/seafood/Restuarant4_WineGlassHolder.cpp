/*
 * Shows or hides the glass spot by its lock flag, read only after the generic update has run with
 * the current upgrade level.
 */
#include "kitchen/restaurants/seafood/Restuarant4_WineGlassHolder.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"

void Restuarant4_WineGlassHolder::UpdateHolderState() {
    upgradeNo = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest4_DrinkMachineUpgrade, 0);
    ReadyToDeliverHolder::UpdateHolderState();
    Object().SetActive(isHolderUnlock);
}
