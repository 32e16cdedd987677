#pragma once
#include <string>

// The surprise reward after a won event level: a draw r from 0 to 11, each
// with the same chance.
//   0..8  two of a booster, a cupcake or a candy (booster sprite r):
//         0 auto serve, 1 no burn, 2 instant cook, 3 combo extender,
//         4 double coins, 5 cupcakes, 6 candies, 7 more customers,
//         8 second chance
//   9     5 gems
//   10    500 coins
//   11    15 minutes of unlimited energy
struct SurpriseReward {
    enum class Flight { none, booster, gems, coins, energy };

    static constexpr int kDraws = 12;
    static constexpr int kBoosterAmount = 2;
    static constexpr int kGems = 5;
    static constexpr int kCoins = 500;
    static constexpr int kUnlimitedEnergyMinutes = 15;

    int draw = -1;
    Flight flight = Flight::none;
    // The sprite of the booster flight (0..8); -1 for the others.
    int boosterSprite = -1;
    // The phrase the reward panel shows ("+2 Auto Serve", ...).
    std::string caption;

    // A draw with equal chances from the game's random numbers.
    static int Draw();
    // Grants draw `r`; a draw outside 0..11, or unlimited energy without
    // the lives manager, grants nothing and says so in the log (flight none).
    static SurpriseReward Grant(int r);
};
