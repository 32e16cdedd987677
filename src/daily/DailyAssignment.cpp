/*
 * Builds the fixed pool of day-to-day tasks, pairing two texts with a count to reach and a kind of
 * play. The vector is made anew on each call, so a caller may reorder or trim its own.
 */
#include "daily/DailyAssignment.h"

std::vector<DailyAssignment> DefaultDailyAssignments() {
    // The number in a description repeats the target by hand: "Serve 30 dishes" goes with 30, so
    // the two must change together. "Make 3 combos of five dishes" has the target 3, the number of
    // combos.
    return {
        {"Rush hour", "Serve 30 dishes", 30, TaskType::RushHour},
        {"Level master", "Win 3 levels that give a key", 3, TaskType::LevelMaster},
        {"Kitchen upgrade", "Upgrade your kitchen 2 times", 2, TaskType::KitchenUpgrade},
        {"Baking master", "Collect 10 cupcakes from the bakery", 10, TaskType::BakingMaster},
        {"Advertising expert", "Watch 2 videos for a reward", 2, TaskType::AdvertisingExpert},
        {"Dessert lover", "Hand out cupcakes 3 times", 3, TaskType::DessertLover},
        {"Unstoppable chef", "Win 3 levels in a row", 3, TaskType::UnstoppableChef},
        {"Cooking mania", "Serve 50 dishes", 50, TaskType::CookingMania},
        {"Boost lover", "Use 2 boosters", 2, TaskType::BoostLover},
        {"Perfect service", "Get 10 likes from happy customers", 10, TaskType::PerfectService},
        {"Combo master", "Make 3 combos of five dishes", 3, TaskType::ComboMaster},
    };
}
