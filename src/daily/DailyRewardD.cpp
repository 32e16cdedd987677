/*
 * Brings the daily bonus up to date whenever its panel is enabled.
 */
#include "daily/DailyRewardD.h"

#include "daily/DailyBonusManager.h"

void DailyRewardD::OnEnabled() {
    if (auto* manager = dailyBonusManager.Get()) manager->InitializeDailyRewards();
}
