#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class DailyBonusManager;

// On the daily bonus panel: every time the panel becomes visible, the cycle
// is brought up to date, so a panel left on the map across midnight shows
// the day as it is now.
//
// Hooks: OnEnabled runs dailyBonusManager->InitializeDailyRewards().
class DailyRewardD : public engine::Component {
    ENGINE_COMPONENT(DailyRewardD)
public:
    engine::Ref<DailyBonusManager> dailyBonusManager;

    void OnEnabled() override;
};
