#pragma once
#include <string>
#include <vector>

#include "daily/JoyAgendaDetail.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/MonotonicClock.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The three-day positivity streak of the map. Each day offers four short
// activities; the player begins one, a countdown runs in a small popup
// ("00:05" down to "00:00"), and one second after it reads 00 the activity is
// done and pays its coins. Four done activities complete the day; each
// completed day opens one gift of gems. A day left unfinished, a gap of 48 h
// or more, or the day after the third day starts the streak again at day 1
// with every mark and gift cleared.
//
// The streak lives in the progress store, with the coins and gems it pays:
// the start of the current day ("TimeStartForDayCounterHappiness",
// round-trip text), the completed days ("NumberOfHappinessDaysTaskCompleted",
// 0-2, the index of today's set), today's done count ("ClaimedDailyJoy"),
// one done mark per activity (named by its text) and the gift marks
// ("HappinessGiftRewardClaimed" + 0-2). A payment and its mark are saved in
// the same frame, so a kill never loses or doubles one. Time is game time
// (DailyClock, mark "HappinessClockLastSeen"): a clock set back brings no day
// early and so never pays a streak day twice.
//
// Hooks:
//  OnFirstRun   waits for the progress store to have read its files, then
//               brings the streak up to date (RelaodJoyAgenda).
//  OnEnabled    binds the map button, the rows' Begin buttons and the gifts.
//  OnDisabled   removes those listeners; a running countdown stops (nothing paid).
class DailyPositivityManager : public engine::Component {
    ENGINE_COMPONENT(DailyPositivityManager)
public:
    DailyPositivityManager();

    static inline const std::string TimeStartKey = "TimeStartForDayCounterHappiness";
    static inline const std::string CompletedDaysKey = "NumberOfHappinessDaysTaskCompleted";
    static inline const std::string ClaimedDailyJoyKey = "ClaimedDailyJoy";
    static inline const std::string GiftClaimedConst = "HappinessGiftRewardClaimed";
    static inline const std::string ClockLastSeenKey = "HappinessClockLastSeen";
    static constexpr int kDays = 3;
    static constexpr int kActivitiesPerDay = 4;
    static constexpr float kInfoSeconds = 3.0f;

    // The twelve activities, in day order, and the gems of the three gifts.
    std::vector<JoyAgendaDetail> joyAllAgenda;
    std::vector<int> rewardTokens;

    engine::Ref<engine::SceneObject> dailyPositivityPopUp;  // the streak panel's backdrop
    engine::Ref<engine::SceneObject> warnigSign;            // badge on the map button
    engine::Ref<engine::Button> mapButton;
    engine::Ref<engine::SceneObject> inSidePopUpForTimer;   // the countdown's card (its parent is the dim)
    engine::Ref<engine::Text> insidePopUpDetailTxt;
    engine::Ref<engine::Text> insidePopUpTimerTxt;
    engine::Ref<engine::Button> dismissBtn;
    // Per row (four).
    std::vector<engine::Ref<engine::Text>> joyAgendaDetail;
    std::vector<engine::Ref<engine::Text>> rewardOnjoyComplted;
    std::vector<engine::Ref<engine::Button>> begainButtons;
    std::vector<engine::Ref<engine::Text>> begainBtnTxt;
    // Per gift (three).
    std::vector<engine::Ref<engine::Button>> IncentiveButtons;
    std::vector<engine::Ref<engine::Text>> IncentiveBtnText;
    engine::Ref<engine::SceneObject> IncentiveInfoPopUp;
    engine::Ref<engine::Text> IncentiveInfoRewardTxt;
    float rewardGiftLocalPos_x = 0.0f;
    float rewardGiftLocalPos_y = 0.0f;
    float rewardGiftLocalPos_z = 0.0f;

    // Runtime.
    std::vector<JoyAgendaDetail> activeAgenda;
    int counterN = 0;
    bool stopTimer = false;
    int selectedRewardNo = -1;
    bool isDayGiftRewardReadyFor = false;

    void OnFirstRun() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Day check and panel refresh.
    void RelaodJoyAgenda();
    // Opens the streak panel (the map button).
    void Open();
    void Close();
    // A row's Begin button: shows the countdown popup and starts the countdown.
    void DisplayJoyAgenda(int taskNumber);
    // The countdown popup's cancel button: nothing is paid.
    void DismissInsisdPanelCancel();
    // A gift button: pays a claimable gift, or shows what it holds.
    void DailyClaimedGift(int giftNo);
    void EraseAllData();
    void ChangeButtonsCondition();
    void TestRewardGiftCondition();
    void RedeemInsentives();
    void EnableDisBtns(bool enable);
    void UpdateClaimRewardStatAndGift();

    static int CompletedDays();
    static int ClaimedDailyJoy();
    static bool IsGiftClaimed(int giftNo);
    static bool IsActivityDone(const JoyAgendaDetail& activity);
    // "00:" and the seconds in two digits.
    static std::string TimerText(int seconds);

    bool IsReady() const { return ready_; }
    bool IsCountingDown() const { return countingDown_; }
    engine::DateTime Now() { return clock_.Now(); }

private:
    engine::Routine StartUp();
    engine::Routine Countdown(int seconds);
    engine::Routine HideInfoLater(int press);
    void Finish();
    bool GiftClaimable(int giftNo) const;
    void SaveNow();

    engine::MonotonicClock clock_;
    bool ready_ = false;
    bool countingDown_ = false;
    int infoPress_ = 0;
};
