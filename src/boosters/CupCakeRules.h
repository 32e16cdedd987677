#pragma once
// Cupcakes and candies in one place: what the bakery bakes and how much the
// player may hold, and the rules of using them in a level (the customer
// flow and the customers read the in-level numbers from here).
//
// In a level:
//  - a cupcake goes to the present customer with the lowest patience, only
//    while that customer's order box is open, no cupcake is already flying
//    to it and its patience fill is at most kCupCakeMostFill; it refills
//    that customer's patience;
//  - a candy is used whenever none is in effect: every present and arriving
//    customer's patience is held full for kCandySeconds, then all of them
//    start again from full;
//  - neither can be used while candies are in effect;
//  - the cupcake button shows from first-map level 13, the candy button
//    from level 14 (GameKeys::levelToUnlockCake, levelToUnlockCandiSweet).
// On the map (CupCakesMaker): a batch every kBakeHours, claimed into the
// stock up to kStockCap; the batch grows by kBatchStep for kUpgradeGems up
// to kLargestBatch.
#include <string>

#include "engine/platform/DateTime.h"

namespace CupCakeRules {

// ---- in a level ----
inline constexpr float kCupCakeMostFill = 0.8f;
inline constexpr float kCandySeconds = 10.0f;

// ---- the bakery ----
inline constexpr int kBakeHours = 4;
inline constexpr int kStockCap = 25;
inline constexpr int kFirstBatch = 5;
inline constexpr int kBatchStep = 5;
inline constexpr int kLargestBatch = 25;
inline constexpr int kUpgradeGems = 70;
// Cupcake pictures that fly to the counter when a batch is claimed: 4 to 7.
inline constexpr int kFlightPicturesMin = 4;
inline constexpr int kFlightPicturesMax = 7;

// Where a batch stands at `now` when it started baking at `start`.
struct BatchState {
    bool ready = false;
    int remainHours = 0;    // shown as "<hours>h:<minutes>m"
    int remainMinutes = 0;  // 0 to 59: "4h:0m" right after the start, "0h:1m" in the last minute
    bool startInFuture = false;  // `start` is later than `now`: nothing is ready
};
// A batch is ready once kBakeHours whole hours have passed. A start later
// than `now` (a clock set back since) makes nothing ready: it reads as the
// full wait and says so, so the caller can restart the batch from now.
BatchState ReadBatch(const engine::DateTime& start, const engine::DateTime& now);

// "3h:5m" for 3 hours and 5 minutes.
std::string TimerText(int hours, int minutes);

// The stock after claiming `batch`: the batch is added and the total is
// held at kStockCap, but a stock already above the cap (bought in the shop)
// is never lowered by a claim.
int StockAfterClaim(int stock, int batch);

// The batch size read from a save: a whole step of kBatchStep from
// kFirstBatch to kLargestBatch (anything else reads as the nearest such size).
int BatchSize(int stored);

// The upgrade level of a batch size shown on the bakery's bar: batch / 5.
inline int UpgradeLevel(int batch) { return batch / kBatchStep; }

}  // namespace CupCakeRules
