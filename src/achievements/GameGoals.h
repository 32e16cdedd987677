#pragma once
#include <array>
#include <string>
#include <vector>

#include "model/InsideGameRewardOnCompletingGoals.h"

// One long-running goal: three rising tier targets, the gems of each tier and
// a description per tier. The texts are phrase keys; a tier's description is
// also part of the key of its "Claimed" mark, so no two tiers share one.
struct GameGoals {
    std::string achTitle;
    std::string achDes;
    std::array<int, 3> achTargetsValue{};
    std::array<int, 3> achRewards{};
    std::array<std::string, 3> descTxt;
    InsideGameRewardOnCompletingGoals achRewardOnCompletingGoalsType = InsideGameRewardOnCompletingGoals::nullAch;
};

// The goals of the map: one for each counter kind that play raises.
std::vector<GameGoals> DefaultGameGoals();
