/*
 * Turns a number from 0 to 11 into a prize, pays it out at once and returns what the reward panel
 * needs to show it. Draw only picks the number and Grant does the paying, so a caller can also
 * pass a number of its own choice. Numbers below 9 go through a table of booster functions, the
 * others through a branch each.
 */
#include "progression/SurpriseReward.h"

#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "energy/GameLivesController.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "events/GameEventController.h"

using GBM = GameBusinessModel;
using GBC = GameBoosterController;

namespace {

// The captions spell out the amount as text, so a change to kBoosterAmount needs new captions too.
struct BoosterGift {
    void (*add)(int change);
    const char* caption;
};

// Indexed by the draw (and the booster sprite).
const BoosterGift kBoosterGifts[9] = {
    {&GBC::AmountOfKhplaServing, "+2 Auto Serve"},
    {&GBC::AmountOfFireProof, "+2 No Burn"},
    {&GBC::AmountOfRepidCOok, "+2 Instant Cook"},
    {&GBC::AmountErnMoreCoinsCombo, "+2 Combo Extender"},
    {&GBC::AmountOfTwiceCoins, "+2 Double Coins"},
    {&GBC::numberOfAvialableCakes, "+2 Cupcakes"},
    {&GBC::AmountOfCandiesGolyAvilable, "+2 Candies"},
    {&GBC::AmountOfNorUserBooster, "+2 More Customers"},
    {&GBC::AmountOf2ndWar, "+2 Second Chance"},
};

}  // namespace

int SurpriseReward::Draw() { return engine::Random::Range(0, kDraws); }

SurpriseReward SurpriseReward::Grant(int r) {
    SurpriseReward reward;
    reward.draw = r;
    // The bound is the length of the table, as r indexes it directly: r = 4 adds 2 double coins
    // and returns sprite 4.
    if (r >= 0 && r < 9) {
        kBoosterGifts[r].add(kBoosterAmount);
        reward.flight = Flight::booster;
        reward.boosterSprite = r;
        reward.caption = kBoosterGifts[r].caption;
    } else if (r == 9) {
        GBM::HardCurrencyGems(kGems);
        reward.flight = Flight::gems;
        reward.caption = "+5 Gems";
    } else if (r == 10) {
        GBM::SoftCurrencyCoins(kCoins);
        reward.flight = Flight::coins;
        reward.caption = "+500 Coins";
    } else if (r == 11) {
        // Leaves before flight and caption are set, so the caller gets draw 11 with flight none
        // and an empty caption.
        if (!GameLivesController::instance) {
            engine::Log::Write("EventRewardManager: no lives manager, the unlimited energy was not given");
            return reward;
        }
        GameLivesController::instance->StartUnlimitedTimer(0, kUnlimitedEnergyMinutes);
        reward.flight = Flight::energy;
        reward.caption = "15 min Unlimited Energy";
    } else {
        engine::Log::Write("EventRewardManager: no surprise reward for draw " + std::to_string(r));
        return reward;
    }
    // Reached only when something was paid; both failing paths have returned by now.
    GameEventController::InvokeUpdateGameEconomyUIState();
    return reward;
}
