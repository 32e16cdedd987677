/*
 * Moves a seven-day reward cycle forward in game time and pays the current day's reward.
 * InitializeDailyRewards is the centre: it starts, advances or resets the stored cycle and then
 * redraws the panel, and it runs at start-up, when the panel opens and around a claim. The day
 * index, start moment and claim marks are read from the preferences when needed, so the object
 * holds no copy that could fall behind.
 */
#include "daily/DailyBonusManager.h"

#include <algorithm>
#include <cstdint>

#include "daily/DailyBonusReward.h"
#include "daily/DailyClock.h"
#include "daily/DailyProgress.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "motion/PopUpMotion.h"
#include "persistence/GameProgressSavor.h"

using engine::DateTime;
using GBM = GameBusinessModel;
using daily::Show;

DailyBonusManager::DailyBonusManager() : clock_(MakeDailyClock("DailyBonusManager", ClockLastSeenKey)) {}

std::string DailyBonusManager::ClaimKey(int day) { return IsRewardClaimedConst + std::to_string(day); }

int DailyBonusManager::DailyRewardsDay() { return GBM::Get_Int_PreferenceValue(DailyRewardsDayKey, 0); }

bool DailyBonusManager::IsRewardClaimed(int day) { return GBM::Get_Int_PreferenceValue(ClaimKey(day), 0) == 1; }

DateTime DailyBonusManager::Now() { return clock_.Now(); }

void DailyBonusManager::OnFirstRun() { StartRoutine(StartUp()); }

engine::Routine DailyBonusManager::StartUp() {
    // The progress store reads its files at the end of its first frame.
    co_await engine::EndOfFrame();
    co_await engine::NextFrame();
    // Until this is set, InitializeDailyRewards and DoGetDailyBonus return at once, so an early
    // click cannot start a new cycle over values that are still unread.
    ready_ = true;
    InitializeDailyRewards();
}

void DailyBonusManager::OnEnabled() {
    if (auto* button = mapBtnToOpenDailyBonusPenel.Get()) {
        // The listener keeps a handle and looks the manager up at the click, so it does nothing
        // when the handle gives none.
        engine::Ref<DailyBonusManager> self(this);
        button->AddListener([self] {
            if (auto* manager = self.Get()) manager->Open(true);
        });
    }
}

void DailyBonusManager::OnDisabled() {
    if (auto* button = mapBtnToOpenDailyBonusPenel.Get()) button->RemoveAllListeners();
}

void DailyBonusManager::InitializeDailyRewards() {
    if (!ready_) return;
    const DateTime now = Now();
    std::string startText = GBM::Get_String_PreferenceValue(StartTimeForDailyRewardsKey, "");
    DateTime start;
    if (startText.empty() || !DateTime::TryParseRoundTrip(startText, start)) {
        if (!startText.empty()) engine::Log::Write("DailyBonusManager: unreadable start moment, a new cycle starts");
        start = now;
        GBM::Set_String_PreferenceValue(StartTimeForDailyRewardsKey, now.ToRoundTrip());
        GBM::Set_Int_PreferenceValue(DailyRewardsDayKey, 0);
        clock_.Persist();
        daily::SaveProgressNow();
    }
    // Whole days, truncated towards zero: a start ahead of game time reads
    // as no day or fewer and opens nothing.
    const int64_t elapsedDays = static_cast<int64_t>((now - start) / 86400.0);
    // At 47 hours elapsedDays is 1 and the cycle goes on; at 48 it is 2 and the cycle starts
    // again. A negative stored index also leads to a reset.
    if (elapsedDays > 1 || DailyRewardsDay() < 0) {
        ResetDailyRewards();
        return;
    }
    // An unclaimed day stays open through this second day. After a claim, the new day starts at
    // the present moment, not at the 24-hour point: a panel first opened after 30 hours makes the
    // next day due 24 hours from then.
    if (elapsedDays == 1 && IsRewardClaimed(DailyRewardsDay())) {
        GBM::Set_String_PreferenceValue(StartTimeForDailyRewardsKey, now.ToRoundTrip());
        GBM::Set_Int_PreferenceValue(DailyRewardsDayKey, DailyRewardsDay() + 1);
        clock_.Persist();
        daily::SaveProgressNow();
    }
    const int current = DailyRewardsDay();
    for (int day = 0; day <= current; ++day) {
        UnlockRewardItem(day);
        // With day 6 claimed, the step above makes the index 7, and UnlockRewardItem(0) resets it
        // to 0. The reset has already redrawn the panel through its own call, so this outer pass
        // must stop.
        if (DailyRewardsDay() != current) return;  // the cycle started again
    }
    UpdateUIForCurrentDay();
}

// Also the place where a finished cycle is noticed: an index above 6 resets everything, whichever
// `day` was asked for.
void DailyBonusManager::UnlockRewardItem(int day) {
    if (DailyRewardsDay() > kDays - 1) {
        ResetDailyRewards();
        return;
    }
    if (IsRewardClaimed(day) && day < static_cast<int>(rewardClaimChecks.size()))
        Show(rewardClaimChecks[static_cast<size_t>(day)], true);
}

void DailyBonusManager::ResetDailyRewards() {
    // A reset starts a new cycle through InitializeDailyRewards, which must
    // not reset again from inside.
    if (resetting_ > 0) return;
    // The guard covers the nested InitializeDailyRewards call and is released only after it
    // returns.
    ++resetting_;
    const int last = DailyRewardsDay();
    // The empty start text makes InitializeDailyRewards below take its new-cycle branch, which
    // stores the present moment and saves.
    GBM::Set_String_PreferenceValue(StartTimeForDailyRewardsKey, "");
    // Every mark of the cycle; a damaged index does not widen the sweep past a week.
    const int lastMark = std::min(std::max(last, kDays - 1), kDays);
    for (int i = 0; i <= lastMark; ++i) GBM::Set_Int_PreferenceValue(ClaimKey(i), 0);
    GBM::Set_Int_PreferenceValue(DailyRewardsDayKey, 0);
    for (const auto& check : rewardClaimChecks) Show(check, false);
    InitializeDailyRewards();
    --resetting_;
}

// Claim and close buttons take turns: while today's reward waits, only the claim button is shown,
// and once it is claimed, only the close button.
void DailyBonusManager::UpdateUIForCurrentDay() {
    const int current = DailyRewardsDay();
    const bool claimed = IsRewardClaimed(current);
    if (auto* button = claimButton.Get()) {
        button->Object().SetActive(!claimed);
        button->interactable = !claimed;
    }
    Show(notificationIcon, !claimed);
    if (auto* button = closeButton.Get()) button->Object().SetActive(claimed);
    for (int day = 0; day < static_cast<int>(dayCards.size()); ++day) {
        auto* card = dayCards[static_cast<size_t>(day)].Get();
        if (!card) continue;
        // The index is compared too, so a mark left on a later day does not draw that card as
        // claimed.
        const bool done = IsRewardClaimed(day) && day <= current;
        card->sprite = done ? cardClaimedSprite : day == current ? cardTodaySprite : cardLockedSprite;
    }
    for (int day = 0; day < static_cast<int>(rewardClaimChecks.size()); ++day)
        Show(rewardClaimChecks[static_cast<size_t>(day)], day <= current && IsRewardClaimed(day));
}

void DailyBonusManager::OpenRewardPanel(engine::SceneObject* panel, bool isOpneFromMapBtn) {
    calledFromMapButton = isOpneFromMapBtn;
    InitializeDailyRewards();
    if (!panel) return;
    // The child called "Panel" is the part that moves; without one, the whole panel does.
    engine::SceneObject* card = panel->Find("Panel");
    PopUpMotion::Open(panel, PopUpMotion::Options{}.Restart().Panel(card ? card : panel));
}

void DailyBonusManager::Open(bool fromMapButton) { OpenRewardPanel(rewardPenel.Get(), fromMapButton); }

void DailyBonusManager::Close() {
    engine::SceneObject* panel = rewardPenel.Get();
    if (!panel) return;
    engine::SceneObject* card = panel->Find("Panel");
    PopUpMotion::Close(panel, PopUpMotion::Options{}.Restart().Panel(card ? card : panel));
}

void DailyBonusManager::DoGetDailyBonus() {
    if (!ready_) return;
    // The cycle may have moved on while the panel stood open.
    InitializeDailyRewards();
    // Read after the refresh, so the reward, the mark and onClaimed agree on one day.
    const int day = DailyRewardsDay();
    if (IsRewardClaimed(day)) return;
    // A reward that cannot be given leaves the day unmarked, so the claim can be tried again.
    if (!GrantDailyBonusReward(day)) return;
    daily::GrantMadeMarkNext();
    // The grant and its mark reach the disk in the same save.
    GBM::Set_Int_PreferenceValue(ClaimKey(day), 1);
    clock_.Persist();
    daily::SaveGrantNow();
    if (auto* button = claimButton.Get()) {
        button->interactable = false;
        button->Object().SetActive(false);
    }
    // The mark is set by now, so this redraw shows the day as claimed and hides the badge.
    InitializeDailyRewards();
    GameConstentController::dailyRewardClaim = true;
    if (onClaimed) onClaimed(day);
}
