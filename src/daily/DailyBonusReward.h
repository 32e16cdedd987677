#pragma once
#include <array>
#include <string>

// What one day of the seven-day bonus gives.
struct DailyBonusReward {
    enum class Kind { UnlimitedEnergyMinutes, Gems, Coins, SecondChance };
    Kind kind;
    int amount;
    // The reward animation: 0 coins, 1 gems, 2 energy, 3 the day's own sprite.
    int animationKind;
    // The card's picture and the phrase under it ("+5").
    const char* sprite;
};

inline constexpr std::array<DailyBonusReward, 7> kDailyBonusRewards = {{
    {DailyBonusReward::Kind::UnlimitedEnergyMinutes, 30, 2, "lives/heart_unlimited"},
    {DailyBonusReward::Kind::Gems, 5, 1, "hud/icon_gem"},
    {DailyBonusReward::Kind::Coins, 250, 0, "hud/icon_coins"},
    {DailyBonusReward::Kind::SecondChance, 1, 3, "boosters/second_chance"},
    {DailyBonusReward::Kind::Gems, 10, 1, "hud/icon_gem"},
    {DailyBonusReward::Kind::Coins, 400, 0, "hud/icon_coins"},
    {DailyBonusReward::Kind::Gems, 20, 1, "hud/icon_gem"},
}};

// Gives day `day`'s reward (0 to 6) in memory; the caller saves the store in
// the same frame, with the claim mark. False, with a log line and nothing
// given, when the reward cannot be given now (unlimited energy needs the
// lives manager) or the day is out of range.
bool GrantDailyBonusReward(int day);

// The amount as the card shows it: "30 min", "+5".
std::string DailyBonusRewardCaption(int day);
