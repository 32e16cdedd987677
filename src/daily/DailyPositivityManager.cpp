/*
 * Runs a streak of daily activities: the player starts one, waits out a timer and is paid coins,
 * and finished days open gem gifts. RelaodJoyAgenda settles the stored day and then fills
 * activeAgenda, the rows the other methods index. A press leads from DisplayJoyAgenda through
 * Countdown and Finish to RedeemInsentives, which pays and marks the activity. Streak, marks and
 * clock reading are saved together by SaveNow, while countingDown_ and stopTimer steer the timer.
 * Reloads, activities and gifts wait until StartUp has set ready_.
 */
#include "daily/DailyPositivityManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "daily/DailyClock.h"
#include "daily/DailyProgress.h"
#include "economy/GameBusinessModel.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "motion/PopUpMotion.h"

using engine::DateTime;
using GBM = GameBusinessModel;

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->text = value;
}

void SetPhrase(const engine::Ref<engine::Text>& text, const std::string& key) {
    SetText(text, engine::Localisation::Translate(key));
}

// Gives null both for an index outside the list and for a handle with nothing behind it, so
// callers need one test and lists may be shorter than the rows they serve.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].Get();
}

// The card that grows and shrinks inside a full-screen popup.
PopUpMotion::Options PanelOf(engine::SceneObject* popUp) {
    engine::SceneObject* card = popUp ? popUp->Find("Panel") : nullptr;
    return PopUpMotion::Options{}.Restart().Panel(card ? card : popUp);
}

}  // namespace

DailyPositivityManager::DailyPositivityManager() : clock_(MakeDailyClock("DailyPositivityManager", ClockLastSeenKey)) {}

// The stored number is held between 0 and kDays - 1, so a damaged value cannot push the first row
// computed in RelaodJoyAgenda below 0 or past the last day.
int DailyPositivityManager::CompletedDays() {
    return std::clamp(GBM::Get_Int_PreferenceValue(CompletedDaysKey, 0), 0, kDays - 1);
}

int DailyPositivityManager::ClaimedDailyJoy() { return GBM::Get_Int_PreferenceValue(ClaimedDailyJoyKey, 0); }

bool DailyPositivityManager::IsGiftClaimed(int giftNo) {
    return GBM::Get_Int_PreferenceValue(GiftClaimedConst + std::to_string(giftNo), 0) == 1;
}

// The mark's key is the activity's description itself. Two activities with the same description
// would share one mark, and a changed description starts unmarked.
bool DailyPositivityManager::IsActivityDone(const JoyAgendaDetail& activity) {
    return GBM::Get_Int_PreferenceValue(activity.agendaDetail, 0) == 1;
}

// 7 gives "00:07". The limit of 99 keeps the number at two digits, so the text fits the buffer;
// there are no minutes, and 75 reads "00:75".
std::string DailyPositivityManager::TimerText(int seconds) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "00:%02d", std::clamp(seconds, 0, 99));
    return buffer;
}

// The clock's mark is put into the store before the save, so it is written along with the streak
// it guards.
void DailyPositivityManager::SaveNow() {
    clock_.Persist();
    daily::SaveProgressNow();
}

void DailyPositivityManager::OnFirstRun() { StartRoutine(StartUp()); }

engine::Routine DailyPositivityManager::StartUp() {
    // The progress store reads its files at the end of its first frame.
    co_await engine::EndOfFrame();
    co_await engine::NextFrame();
    // Set only after the files are read; a reload before that would take the missing start moment
    // for a new streak and overwrite the stored one.
    ready_ = true;
    RelaodJoyAgenda();
}

void DailyPositivityManager::OnEnabled() {
    engine::Ref<DailyPositivityManager> self(this);
    if (auto* button = mapButton.Get()) {
        button->AddListener([self] {
            if (auto* manager = self.Get()) manager->Open();
        });
    }
    for (int row = 0; row < static_cast<int>(begainButtons.size()); ++row) {
        if (auto* button = At(begainButtons, row)) {
            // `row` is copied into the listener, so each button keeps its own number after the
            // loop has moved on.
            button->AddListener([self, row] {
                if (auto* manager = self.Get()) manager->DisplayJoyAgenda(row);
            });
        }
    }
    for (int gift = 0; gift < static_cast<int>(IncentiveButtons.size()); ++gift) {
        if (auto* button = At(IncentiveButtons, gift)) {
            button->AddListener([self, gift] {
                if (auto* manager = self.Get()) manager->DailyClaimedGift(gift);
            });
        }
    }
}

void DailyPositivityManager::OnDisabled() {
    if (auto* button = mapButton.Get()) button->RemoveAllListeners();
    for (const auto& ref : begainButtons)
        if (auto* button = ref.Get()) button->RemoveAllListeners();
    for (const auto& ref : IncentiveButtons)
        if (auto* button = ref.Get()) button->RemoveAllListeners();
    countingDown_ = false;  // the routines stop with the component
}

// Brings the streak up to date, then refills the rows and refreshes the buttons. After 20 hours
// the same day goes on. After 30 hours the next day opens if the day's activities were all
// claimed, otherwise the streak starts again. After 50 hours it starts again in either case.
void DailyPositivityManager::RelaodJoyAgenda() {
    if (!ready_) return;
    const DateTime now = Now();
    const std::string startText = GBM::Get_String_PreferenceValue(TimeStartKey, "");
    DateTime start;
    if (startText.empty() || !DateTime::TryParseRoundTrip(startText, start)) {
        if (!startText.empty()) engine::Log::Write("DailyPositivityManager: unreadable start moment, the streak starts again");
        start = now;
        GBM::Set_String_PreferenceValue(TimeStartKey, now.ToRoundTrip());
        SaveNow();
    }
    // Whole days, truncated towards zero: a start ahead of game time reads as no day.
    const int64_t elapsed = static_cast<int64_t>((now - start) / 86400.0);
    if (elapsed > 1) {
        EraseAllData();
    } else if (elapsed == 1) {
        if (ClaimedDailyJoy() < kActivitiesPerDay) {
            EraseAllData();
        } else {
            // The count belongs to one day, so it returns to 0 before the next one opens.
            GBM::Set_Int_PreferenceValue(ClaimedDailyJoyKey, 0);
            // A count of 0 or 1 moves on by one, while 2 means the round is over and the streak
            // begins anew. CompletedDays is read before it is raised, so the order matters.
            if (CompletedDays() > 1) {
                EraseAllData();
            } else {
                GBM::Set_String_PreferenceValue(TimeStartKey, now.ToRoundTrip());
                GBM::Set_Int_PreferenceValue(CompletedDaysKey, CompletedDays() + 1);
            }
        }
        SaveNow();
    }
    activeAgenda.clear();
    // Each completed day skips kActivitiesPerDay entries of joyAllAgenda: day 0 starts at entry 0,
    // day 2 at twice kActivitiesPerDay.
    const size_t first = static_cast<size_t>(CompletedDays() * kActivitiesPerDay);
    for (int row = 0; row < kActivitiesPerDay; ++row) {
        const size_t index = first + static_cast<size_t>(row);
        // A list that runs out ends the day early, so activeAgenda can hold fewer rows than
        // kActivitiesPerDay; later methods check against its real size.
        if (index >= joyAllAgenda.size()) break;
        const JoyAgendaDetail& activity = joyAllAgenda[index];
        if (row < static_cast<int>(joyAgendaDetail.size())) SetPhrase(joyAgendaDetail[static_cast<size_t>(row)], activity.agendaDetail);
        if (row < static_cast<int>(rewardOnjoyComplted.size()))
            SetText(rewardOnjoyComplted[static_cast<size_t>(row)], std::to_string(activity.insentiveIocns));
        activeAgenda.push_back(activity);
    }
    UpdateClaimRewardStatAndGift();
    ChangeButtonsCondition();
    TestRewardGiftCondition();
}

// Starts the streak at the present moment. The marks of the whole joyAllAgenda list are cleared,
// not just those of today's rows, since earlier days left marks that would show their activities
// as done.
void DailyPositivityManager::EraseAllData() {
    GBM::Set_String_PreferenceValue(TimeStartKey, Now().ToRoundTrip());
    GBM::Set_Int_PreferenceValue(ClaimedDailyJoyKey, 0);
    GBM::Set_Int_PreferenceValue(CompletedDaysKey, 0);
    for (const JoyAgendaDetail& activity : joyAllAgenda) GBM::Set_Int_PreferenceValue(activity.agendaDetail, 0);
    for (int gift = 0; gift < kDays; ++gift) GBM::Set_Int_PreferenceValue(GiftClaimedConst + std::to_string(gift), 0);
    isDayGiftRewardReadyFor = false;
    SaveNow();
}

void DailyPositivityManager::ChangeButtonsCondition() {
    for (int row = 0; row < static_cast<int>(activeAgenda.size()); ++row) {
        const bool done = IsActivityDone(activeAgenda[static_cast<size_t>(row)]);
        if (auto* button = At(begainButtons, row)) button->interactable = !done;
        if (row < static_cast<int>(begainBtnTxt.size())) SetPhrase(begainBtnTxt[static_cast<size_t>(row)], done ? "Claimed" : "Begin");
    }
}

void DailyPositivityManager::UpdateClaimRewardStatAndGift() {
    isDayGiftRewardReadyFor = ClaimedDailyJoy() > kActivitiesPerDay - 1;
}

// With one day completed, gift 0 can be claimed, gift 1 only once today's activities are all
// claimed, and gift 2 not yet. Whether a gift was already taken is not asked here; callers test
// IsGiftClaimed first.
bool DailyPositivityManager::GiftClaimable(int giftNo) const {
    const int days = CompletedDays();
    return giftNo < days || (giftNo == days && ClaimedDailyJoy() > kActivitiesPerDay - 1);
}

void DailyPositivityManager::TestRewardGiftCondition() {
    // The sign is hidden first and one waiting gift is enough to show it again; the gifts after it
    // never turn it off.
    daily::Show(warnigSign, false);
    for (int gift = 0; gift < static_cast<int>(IncentiveButtons.size()); ++gift) {
        engine::Button* button = At(IncentiveButtons, gift);
        if (!button) continue;
        if (IsGiftClaimed(gift)) {
            button->Object().SetActive(false);
            continue;
        }
        // A claimed gift's button was hidden, so it has to be shown again once a new streak has
        // cleared the mark.
        button->Object().SetActive(true);
        const bool claimable = GiftClaimable(gift);
        if (claimable) daily::Show(warnigSign, true);
        if (gift < static_cast<int>(IncentiveBtnText.size()))
            SetPhrase(IncentiveBtnText[static_cast<size_t>(gift)], claimable ? "Claim Reward" : "Gift");
    }
}

void DailyPositivityManager::Open() {
    // Reloading first lets a day that passed while the popup was closed take effect before the
    // rows are seen.
    RelaodJoyAgenda();
    PopUpMotion::Open(dailyPositivityPopUp.Get(), PanelOf(dailyPositivityPopUp.Get()));
}

void DailyPositivityManager::Close() {
    // The main popup stays open during a countdown; Finish closes it after the payment.
    if (countingDown_) return;
    PopUpMotion::Close(dailyPositivityPopUp.Get(), PanelOf(dailyPositivityPopUp.Get()));
}

void DailyPositivityManager::DisplayJoyAgenda(int taskNumber) {
    if (!ready_ || countingDown_) return;
    if (taskNumber < 0 || static_cast<size_t>(taskNumber) >= activeAgenda.size()) return;
    const JoyAgendaDetail& activity = activeAgenda[static_cast<size_t>(taskNumber)];
    if (IsActivityDone(activity)) return;
    selectedRewardNo = taskNumber;
    stopTimer = false;
    // Set before the timer popup has opened, so another activity and Close are refused from this
    // moment on.
    countingDown_ = true;
    SetPhrase(insidePopUpDetailTxt, activity.agendaDetail);
    // Limited as in TimerText, so the seconds counted are the seconds shown.
    const int seconds = std::clamp(activity.timeToAchiveAgenda, 0, 99);
    SetText(insidePopUpTimerTxt, TimerText(seconds));
    engine::Ref<DailyPositivityManager> self(this);
    PopUpMotion::Open(inSidePopUpForTimer.Get(), PopUpMotion::Options{}.WithParent().Restart(), [self, seconds] {
        auto* manager = self.Get();
        if (!manager || manager->stopTimer || !manager->countingDown_) return;
        manager->counterN = seconds;
        manager->StartRoutine(manager->Countdown(seconds));
    });
}

// Each value stays for one second, 0 included: from 3 it shows 00:03, 00:02, 00:01 and 00:00, and
// ends after four waits, when counterN is -1.
engine::Routine DailyPositivityManager::Countdown(int seconds) {
    counterN = seconds;
    for (;;) {
        SetText(insidePopUpTimerTxt, TimerText(counterN));
        co_await engine::Wait(1.0f);
        --counterN;
        // Tested before the end of the count, so a cancel during the last second leaves without
        // paying.
        if (stopTimer) {
            stopTimer = false;
            co_return;
        }
        if (counterN < 0) break;
    }
    Finish();
}

void DailyPositivityManager::DismissInsisdPanelCancel() {
    if (!countingDown_) return;
    // The countdown sees the flag when its second ends and stops there; a
    // cancel during the popup's opening keeps the countdown from starting.
    stopTimer = true;
    countingDown_ = false;
    PopUpMotion::Close(inSidePopUpForTimer.Get(), PopUpMotion::Options{}.WithParent().Restart());
}

void DailyPositivityManager::Finish() {
    // Paid the moment the timer ends, with its mark, in one save; the panels
    // close afterwards, so a kill during their closing loses nothing.
    RedeemInsentives();
    countingDown_ = false;
    // The dismiss button is off while the panels close one after the other. It comes back in the
    // innermost callback, after the gifts have been looked at again.
    EnableDisBtns(false);
    engine::Ref<DailyPositivityManager> self(this);
    PopUpMotion::Close(inSidePopUpForTimer.Get(), PopUpMotion::Options{}.WithParent().Restart(), [self] {
        auto* manager = self.Get();
        if (!manager) return;
        PopUpMotion::Close(manager->dailyPositivityPopUp.Get(), PanelOf(manager->dailyPositivityPopUp.Get()), [self] {
            if (auto* m = self.Get()) {
                m->TestRewardGiftCondition();
                m->EnableDisBtns(true);
            }
        });
    });
}

void DailyPositivityManager::RedeemInsentives() {
    // The row was chosen when the timer started and a reload may have refilled activeAgenda since,
    // so the index is checked again.
    if (selectedRewardNo < 0 || static_cast<size_t>(selectedRewardNo) >= activeAgenda.size()) return;
    const JoyAgendaDetail& activity = activeAgenda[static_cast<size_t>(selectedRewardNo)];
    // An activity already marked pays nothing more; only the buttons are refreshed.
    if (!IsActivityDone(activity)) {
        GBM::Set_Int_PreferenceValue(activity.agendaDetail, 1);
        GBM::Set_Int_PreferenceValue(ClaimedDailyJoyKey, ClaimedDailyJoy() + 1);
        UpdateClaimRewardStatAndGift();
        GBM::SoftCurrencyCoins(activity.insentiveIocns);
        // Mark, day count and coins are all changed before this one save, so they are written
        // together.
        SaveNow();
    }
    ChangeButtonsCondition();
    TestRewardGiftCondition();
}

void DailyPositivityManager::EnableDisBtns(bool enable) {
    if (auto* button = dismissBtn.Get()) button->interactable = enable;
}

// One button serves two purposes: a gift that is due is paid and marked, while one that is not yet
// due only shows what it holds.
void DailyPositivityManager::DailyClaimedGift(int giftNo) {
    if (!ready_ || giftNo < 0 || giftNo >= kDays || IsGiftClaimed(giftNo)) return;
    // A gift without an entry in rewardTokens counts as 0 gems.
    const int gems = giftNo < static_cast<int>(rewardTokens.size()) ? rewardTokens[static_cast<size_t>(giftNo)] : 0;
    if (GiftClaimable(giftNo)) {
        GBM::HardCurrencyGems(gems);
        GBM::Set_Int_PreferenceValue(GiftClaimedConst + std::to_string(giftNo), 1);
        SaveNow();
        daily::Show(IncentiveInfoPopUp, false);
        EnableDisBtns(false);
        engine::Ref<DailyPositivityManager> self(this);
        PopUpMotion::Close(dailyPositivityPopUp.Get(), PanelOf(dailyPositivityPopUp.Get()), [self] {
            if (auto* m = self.Get()) m->EnableDisBtns(true);
        });
        TestRewardGiftCondition();
        return;
    }
    // What the gift holds, on its button, for a few seconds.
    engine::SceneObject* info = IncentiveInfoPopUp.Get();
    engine::Button* button = At(IncentiveButtons, giftNo);
    if (!info || !button) return;
    SetText(IncentiveInfoRewardTxt, "x" + std::to_string(gems));
    // One info panel serves all gift buttons, so it is moved under the pressed one and placed
    // relative to it.
    info->SetParent(&button->Object(), false);
    info->localPosition = engine::Vec2{rewardGiftLocalPos_x, rewardGiftLocalPos_y};
    info->SetActive(true);
    StartRoutine(HideInfoLater(++infoPress_));
}

// When press 2 follows press 1 after a second, the first routine wakes, finds infoPress_ at 2 and
// leaves the panel up; the second hides it.
engine::Routine DailyPositivityManager::HideInfoLater(int press) {
    co_await engine::WaitRealtime(kInfoSeconds);
    // A later press restarts the three seconds.
    if (press == infoPress_) daily::Show(IncentiveInfoPopUp, false);
}
