#pragma once
#include <functional>
#include <string>
#include <vector>

#include "daily/DailyAssignment.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/MonotonicClock.h"
#include "feedback/RewardFlights.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class ChallengeCard;

// Four tasks a local day, drawn from the pool, counted by play anywhere in
// the game (GameConstentController::ModifyDailyAgendaValue), each claimed
// once for 2 gems; three claims open the day's gift chest (100 coins, 1 gem,
// then 1 candy or 5 cupcakes at even odds). A task can be replaced for a
// rewarded ad or 5 gems. Locked below level 10 of the first map.
//
// The task day lives in the progress store, with the gems it gives: its
// start (local midnight, "TasksRewardsStartTime", empty when none), today's
// kinds ("AssignedTasksType", a JSON array in card order), their progress
// (kind + "DailyAgendaName"), their claims (kind + "claimed") and the gift
// ("DailyGiftRedeemed"). A claim or gift gives, marks and saves in one
// frame, so a kill never loses or doubles it. The device flag named after a
// kind (1 while it is one of today's) is what the counting reads; it follows
// the stored kinds at every start. Time is game time (DailyClock, mark
// "DailyTasksClockLastSeen"): a clock set back brings no new set early.
//
// Hooks:
//  OnFirstRun   waits for the progress store to have read its files, then
//               starts or restores the day (StartTaskDay) and subscribes
//               ReloadAgenda to giveRewrd.
//  OnDisabled   unsubscribes; stops the countdown and the gift's pulse.
class DaytoDayTasksCoordinator : public engine::Component {
    ENGINE_COMPONENT(DaytoDayTasksCoordinator)
public:
    DaytoDayTasksCoordinator();

    static inline const std::string TasksRewardsStartTimeKey = "TasksRewardsStartTime";
    static inline const std::string AssignedTasksTypeKey = "AssignedTasksType";
    static inline const std::string DailyGiftRedeemedKey = "DailyGiftRedeemed";
    static inline const std::string ClaimedConst = "claimed";
    static inline const std::string ClockLastSeenKey = "DailyTasksClockLastSeen";
    static constexpr int kTasks = 4;
    static constexpr int kClaimGems = 2;
    static constexpr int kReplaceGems = 5;
    static constexpr int kGiftCoins = 100;
    static constexpr int kGiftGems = 1;
    static constexpr int kGiftCandies = 1;
    static constexpr int kGiftCupcakes = 5;
    static constexpr int kClaimsForGift = 3;
    static constexpr float kRewardDelaySeconds = 0.6f;

    engine::Ref<engine::SceneObject> agendaDetailPopUp;
    engine::Ref<engine::SceneObject> LockedContentPopUp;
    std::vector<engine::Ref<ChallengeCard>> aListOfAgendaCards;
    std::vector<DailyAssignment> aListOfAllPossibleAgenda = DefaultDailyAssignments();
    std::vector<DailyAssignment> delegatedTasks;
    std::vector<TaskType> delegatedTasksTypes;
    // The panel (its backdrop), hidden while closed.
    engine::Ref<engine::SceneObject> dailyTaskPanel;
    engine::Ref<engine::Image> dailyAgendaloadingBar;
    engine::Ref<engine::Button> giftAraButton;
    engine::Ref<engine::SceneObject> giftInfoPopUp;
    engine::Ref<engine::SceneObject> getBonusButton;
    engine::Ref<engine::Text> timetickerText;
    engine::Ref<engine::SceneObject> warningIndicato;
    // The gift's candy and cupcakes as they fly.
    std::string candiesSp = "hud/button_candy";
    std::string cupCakeSP = "hud/button_cupcake";
    // Flies a reward just given from `from` to the screen's counters (with a
    // sprite: icons of it, no number ticking) and returns how long the icons
    // take to land, 0 when none fly. Wired by the panel builder; the panel
    // comes back once they have landed.
    std::function<float(RewardKind kind, int amount, const std::string& sprite, engine::SceneObject* from)> flyReward;
    int taskCompleted = 0;
    bool stopTimer = true;
    int refreshTaskIndex = 0;
    bool isRedeemableGift = false;

    void OnFirstRun() override;
    void OnDisabled() override;

    // Starts a new day when the stored one is over (or there is none),
    // otherwise restores it; then refreshes the cards and the lock.
    void StartTaskDay();
    // Opens the panel (nothing below first-map level 10).
    void DisplayDialyAgenda();
    void DismissDilayAgenda();
    void RedeemRewards(int taskIndex);
    void ReloadAgendaFromButtons(int taskIndex);
    void RedeemGiftBonus();
    // giveRewrd: replaces the chosen task when the ad was asked for that.
    void ReloadAgenda();
    void RefreshCards();
    // The same as DisplayDialyAgenda, for the map's buttons and the popup queue.
    void Open() { DisplayDialyAgenda(); }

    static bool IsUnlocked();
    static int Progress(TaskType type);
    static bool IsClaimed(TaskType type);
    static std::string ClaimedKey(TaskType type);
    static bool GiftRedeemed();
    // hh:mm:ss from a number of seconds (negative reads as zero).
    static std::string CountdownText(double seconds);

    engine::DateTime Now();
    bool IsReady() const { return ready_; }
    // The last gift's choice: true candies, false cupcakes.
    bool lastGiftWasCandy = false;

private:
    engine::Routine StartUp();
    engine::Routine Countdown();
    engine::Routine GiftPulse();
    engine::Routine ReopenAfter(float seconds);
    float FlyReward(RewardKind kind, int amount, const std::string& sprite, engine::SceneObject* from);
    void NewDay(const engine::DateTime& now);
    bool RestoreDay();
    void StoreAssigned();
    void ReplaceTask();
    void ClosePanel();
    const DailyAssignment* Draw(const std::vector<TaskType>& excluded);

    engine::MonotonicClock clock_;
    bool ready_ = false;
    bool subscribed_ = false;
    bool rewardPending_ = false;
};
