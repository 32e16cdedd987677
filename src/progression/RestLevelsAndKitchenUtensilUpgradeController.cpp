#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"

#include "engine/platform/Log.h"

void RestLevelsAndKitchenUtensilUpgradeController::OpenTable(int tableNo) {
    engine::SceneObject* root = popUp.Get();
    if (!root) {
        engine::Log::Write("Level list: no popup to show table " + std::to_string(tableNo));
        return;
    }
    openedTable = tableNo;
    root->SetActive(true);
}

void RestLevelsAndKitchenUtensilUpgradeController::Close() {
    if (engine::SceneObject* root = popUp.Get()) root->SetActive(false);
}

bool RestLevelsAndKitchenUtensilUpgradeController::IsOpen() const {
    const engine::SceneObject* root = popUp.Get();
    return root && root->ActiveSelf();
}
