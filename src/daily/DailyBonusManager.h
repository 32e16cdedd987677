#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/MonotonicClock.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

// The seven-day login bonus of the map: one reward a day, claimed once from
// its panel. A day opens 24 h after the previous one began (when that one was
// claimed); 48 h or more after the current day began, the cycle starts again
// at day 0; after day 6 it starts again too.
//
// The cycle lives in the progress store, with the rewards: the start of the
// current day ("StartTimeForDailyRewards", round-trip text, empty when none),
// its index ("DailyRewardsDay") and the claim marks ("IsRewardClaimed" + day).
// A claim gives the reward, sets its mark and saves the store in one frame,
// so a kill at any moment leaves both or neither: never lost, never twice.
// Time is game time (DailyClock, mark "DailyRewardsClockLastSeen"), so a
// clock set back opens no day early and starts no cycle from a moment behind
// what the clock already read.
//
// Hooks:
//  OnFirstRun   waits for the progress store to have read its files, then
//               brings the cycle up to date (InitializeDailyRewards).
//  OnEnabled    the map button opens the panel (OpenRewardPanel(.., true)).
//  OnDisabled   the map button's listeners are removed.
class DailyBonusManager : public engine::Component {
    ENGINE_COMPONENT(DailyBonusManager)
public:
    DailyBonusManager();

    static inline const std::string StartTimeForDailyRewardsKey = "StartTimeForDailyRewards";
    static inline const std::string DailyRewardsDayKey = "DailyRewardsDay";
    static inline const std::string IsRewardClaimedConst = "IsRewardClaimed";
    static inline const std::string ClockLastSeenKey = "DailyRewardsClockLastSeen";
    static constexpr int kDays = 7;

    // One check mark per day, shown once that day is claimed in this cycle.
    std::vector<engine::Ref<engine::SceneObject>> rewardClaimChecks;
    // The seven day cards: their picture tells claimed, today and locked.
    std::vector<engine::Ref<engine::Image>> dayCards;
    std::string cardClaimedSprite;
    std::string cardTodaySprite;
    std::string cardLockedSprite;
    engine::Ref<engine::Button> claimButton;
    // The badge on the map button, shown while today's reward waits.
    engine::Ref<engine::SceneObject> notificationIcon;
    // Where the reward animation starts.
    engine::Ref<engine::SceneObject> rewardPanel;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> mapBtnToOpenDailyBonusPenel;
    // The panel itself (its backdrop), hidden while closed.
    engine::Ref<engine::SceneObject> rewardPenel;
    bool calledFromMapButton = false;
    // Runs after a claim with the day claimed (the map's reward animation
    // and the popup queue's hand-back, wired by the scene builder).
    std::function<void(int day)> onClaimed;

    void OnFirstRun() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Brings the cycle up to date with game time and refreshes the panel.
    void InitializeDailyRewards();
    // Opens `panel` as a popup; the popup queue passes false, the map button true.
    void OpenRewardPanel(engine::SceneObject* panel, bool isOpneFromMapBtn);
    // The same for this manager's own panel.
    void Open(bool fromMapButton = false);
    // The close button.
    void Close();
    // The claim button: gives today's reward once.
    void DoGetDailyBonus();
    void ResetDailyRewards();
    void UnlockRewardItem(int day);
    void UpdateUIForCurrentDay();

    // The stored cycle.
    static int DailyRewardsDay();
    static bool IsRewardClaimed(int day);
    static std::string ClaimKey(int day);

    // Game time as the cycle reads it.
    engine::DateTime Now();
    bool IsReady() const { return ready_; }

private:
    engine::Routine StartUp();
    engine::MonotonicClock clock_;
    bool ready_ = false;
    int resetting_ = 0;
};
