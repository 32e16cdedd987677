#pragma once
#include "engine/core/Component.h"

// The key chest of a table on the level list. The level list and the chest
// sit side by side above the lives and boosters and cannot include each
// other: the chest implements this, and the scene builder hands it to the
// level list (RestLevelsAndKitchenUtensilUpgradeController::prizeChest).
class PrizeChestHost : public engine::Component {
public:
    // The table just shown has `totalKey` keys to collect.
    virtual void ChnagePrizeBoxInformation(int totalKey) = 0;
};
