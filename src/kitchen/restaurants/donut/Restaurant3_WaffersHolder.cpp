#include "kitchen/restaurants/donut/Restaurant3_WaffersHolder.h"

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"

void Restaurant3_WaffersHolder::UpdateHolderState() {
    upgradeNo = GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::Rest3_WafferStoveUpgrade, 0);
    ReadyToDeliverHolder::UpdateHolderState();
    // A spot the iron's upgrade has not brought yet is not on the counter.
    Object().SetActive(isHolderUnlock);
}
