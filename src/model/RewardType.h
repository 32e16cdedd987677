#pragma once

// What a rewarded ad pays. The ad service records it in the play state before
// the ad runs; only the giveRewrd handler of the matching type grants.
enum class RewardType : int {
    GiveFreeEnergy = 0,
    OneUserReward = 1,
    More15Sec = 2,
    onecMoreChanceToPlayGame = 3,
    DoubleReward = 4,
    ReplayBoostReward = 5,
    FreeGems = 6,
    RefreshDailyTask = 7,
    TrailItemUpgrade = 8,
};
