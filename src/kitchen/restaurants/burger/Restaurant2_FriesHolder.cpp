#include "kitchen/restaurants/burger/Restaurant2_FriesHolder.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"

void Restaurant2_FriesHolder::UpdateHolderState() {
    upgradeNo = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest2_AloganoMachineUpgrade, 0);
    ReadyToDeliverHolder::UpdateHolderState();
    // A basket the fryer's upgrade has not brought yet is not on the counter.
    Object().SetActive(isHolderUnlock);
}
