/*
 * Turns a day index into its reward and its caption. Both functions read the same row of
 * kDailyBonusRewards, so the text on a card and the amount paid cannot drift apart.
 */
#include "daily/DailyBonusReward.h"

#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "energy/GameLivesController.h"
#include "engine/platform/Log.h"
#include "events/GameEventController.h"

using GBM = GameBusinessModel;

bool GrantDailyBonusReward(int day) {
    if (day < 0 || day >= static_cast<int>(kDailyBonusRewards.size())) {
        engine::Log::Write("DailyBonusManager: no reward for day " + std::to_string(day));
        return false;
    }
    const DailyBonusReward& reward = kDailyBonusRewards[static_cast<size_t>(day)];
    switch (reward.kind) {
        case DailyBonusReward::Kind::UnlimitedEnergyMinutes:
            // Checked before anything is given: false tells the claim to leave the day unmarked,
            // and day 0 can be claimed once the manager exists.
            if (!GameLivesController::instance) {
                engine::Log::Write("DailyBonusManager: no lives manager, the unlimited energy was not given");
                return false;
            }
            GameLivesController::instance->StartUnlimitedTimer(0, reward.amount);
            break;
        case DailyBonusReward::Kind::Gems: GBM::HardCurrencyGems(reward.amount); break;
        case DailyBonusReward::Kind::Coins: GBM::SoftCurrencyCoins(reward.amount); break;
        case DailyBonusReward::Kind::SecondChance: GameBoosterController::AmountOf2ndWar(reward.amount); break;
    }
    // Reached only after a grant, since the failing paths return earlier. Day 2, for example, adds
    // 250 coins and then asks for the economy display to be refreshed.
    GameEventController::InvokeUpdateGameEconomyUIState();
    return true;
}

// Day 2 gives "+250", and a day outside the table gives an empty text.
std::string DailyBonusRewardCaption(int day) {
    if (day < 0 || day >= static_cast<int>(kDailyBonusRewards.size())) return "";
    const DailyBonusReward& reward = kDailyBonusRewards[static_cast<size_t>(day)];
    if (reward.kind == DailyBonusReward::Kind::UnlimitedEnergyMinutes) return std::to_string(reward.amount) + " min";
    return "+" + std::to_string(reward.amount);
}
