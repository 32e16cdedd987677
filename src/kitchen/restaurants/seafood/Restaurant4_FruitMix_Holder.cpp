/*
 * Shows or hides a bowl spot: upgradeNo is set before the base update, and isHolderUnlock is read
 * only after it.
 */
#include "kitchen/restaurants/seafood/Restaurant4_FruitMix_Holder.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"

void Restaurant4_FruitMix_Holder::UpdateHolderState() {
    upgradeNo = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest4_FruitMix_MachineUpgrade, 0);
    ReadyToDeliverHolder::UpdateHolderState();
    Object().SetActive(isHolderUnlock);
}
