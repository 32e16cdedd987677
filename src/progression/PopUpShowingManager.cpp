/*
 * Runs the chain of popups that greets the player on a map. After a won level it first lets the
 * savings fly; then the whole list runs if a day has passed since its last full run, and otherwise
 * just the last entry. dialogueIndexNoToOpen is the shared cursor: each step blocks input if
 * something can open, waits, and moves the cursor past entries that cannot. A step follows when
 * the open popup reports its closing or its reward animation ends, and lastOpened_ ties either
 * signal to the right popup.
 */
#include "progression/PopUpShowingManager.h"

#include <algorithm>

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "events/GameEventController.h"
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"
#include "progression/TableUnlock.h"

using GCC = GameConstentController;

// The first manager alive keeps Instance. A map that brings no key list of its own uses the first
// map's.
void PopUpShowingManager::OnCreated() {
    if (!Instance) Instance = this;
    if (restUnlockReqKey.empty()) restUnlockReqKey = TableUnlock::FirstMapRequiredKeys();
}

// The subscription may still be pending from WaitForRewardAnimation, and the event must not call a
// destroyed component. Only the manager that holds Instance clears it.
void PopUpShowingManager::OnDestroyed() {
    GameEventController::rewardAnimationCompleted.Unsubscribe(this, &PopUpShowingManager::DisplayPopUpAfteAnimation);
    if (Instance == this) Instance = nullptr;
}

void PopUpShowingManager::OnFirstRun() { StartRoutine(StartUp()); }

engine::Routine PopUpShowingManager::StartUp() {
    // The map sets the ready latch iSLockDiOpne in its OnUpdate, so the flags are read at the end
    // of the frame rather than during the first run.
    co_await engine::EndOfFrame();
    MapPopUpHost* wonHost = mapHost.Get();
    if (GCC::isLvlEnd && GCC::iSLockDiOpne && (!wonHost || wonHost->CameBackFromWonLevel())) {
        // Taken here and set again by the map's OnUpdate during the waits below; the popup test
        // further down needs it set once more.
        GCC::iSLockDiOpne = false;
        // No tap starts something else before the savings have flown.
        if (wonHost) wonHost->EnableStopClicker();
        // The win is paid out once: a later visit of the map (from the main
        // menu, after a lost level) must not fill the piggy bank again.
        GCC::isLvlEnd = false;
        co_await engine::WaitRealtime(kAnimationDelay);
        // The host is fetched again after the wait, since the map may have gone in the meantime.
        // The second wait gives the flight time before any popup.
        if (MapPopUpHost* host = mapHost.Get()) host->AnimateCoinsAndGemsTowardTressureBox();
        co_await engine::WaitRealtime(kAnimationDelay);
    }
    if (GCC::levlEventPass) {
        // The event reward offer belongs to the event map, which is not built:
        // nothing else opens.
        engine::Log::Write("PopUpShowingManager: an event level was passed; no event reward offer on this map");
        GCC::levlEventPass = false;
        co_return;
    }
    if (!GCC::IsMapTutPlay && GCC::iSLockDiOpne) {
        GCC::iSLockDiOpne = false;
        // Within the day only the last entry is tried: five entries give index 4. An empty list
        // gives -1, which PopUpRemains clamps to 0 and OpenNextPopUp's loop refuses.
        if (!CheckDialogueFlowState()) dialogueIndexNoToOpen = static_cast<int32_t>(aListOfPopUpToShow.size()) - 1;
        CallToShowNextPopUp();
    }
}

std::string PopUpShowingManager::CountDownBeginForPopUpFlow() {
    return engine::DevicePreferences::GetString(CountDownStartForDialogueFlowKey, "");
}

// True lets the whole list run and stamps the moment as a side effect, so call it once per start.
// A stamp 23 hours old gives false and stays as it is; one 25 hours old gives true and is
// replaced. No stamp at all also gives true.
bool PopUpShowingManager::CheckDialogueFlowState() {
    const engine::DateTime now = engine::Clock::Now();
    if (engine::DevicePreferences::HasKey(CountDownStartForDialogueFlowKey)) {
        const std::string text = CountDownBeginForPopUpFlow();
        engine::DateTime started;
        if (engine::DateTime::TryParseRoundTrip(text, started)) {
            // A clock set back puts the stored moment in the future: less
            // than a day.
            if (now - started < 24.0 * 3600.0) return false;
        } else {
            engine::Log::Write("PopUpShowingManager: the stored start of the popups '" + text +
                               "' is not a moment; the whole list runs and the moment is stored anew");
        }
    }
    engine::DevicePreferences::SetString(CountDownStartForDialogueFlowKey, now.ToRoundTrip());
    return true;
}

bool PopUpShowingManager::NotOffered(const PopUpData& entry) {
    switch (entry.popUpName) {
        case DialogueNames::PannySavor:
            // The limit itself is not enough: a bank holding exactly kPiggyOfferAbove gems is
            // passed over.
            return GameBusinessModel::Get_Int_PreferenceValue(GCC::GemsInPiggyBankCons, 0) <= kPiggyOfferAbove;
        // A player whose ads are gone is not offered their removal.
        case DialogueNames::NoAdsPopUp: return GameBusinessModel::RemoveAds();
        default: return false;
    }
}

// Foretells what OpenNextPopUp will do with an entry, without doing it. Keep the two in step,
// because input is blocked on the strength of this answer.
bool PopUpShowingManager::Opens(const PopUpData& entry) const {
    if (NotOffered(entry)) return false;
    switch (entry.popUpName) {
        case DialogueNames::LevelPopUp: {
            const RestLevelsAndKitchenUtensilUpgradeController* list = levelList.Get();
            return list && !list->IsOpen();
        }
        case DialogueNames::DailyIncentive:
            // The daily bonus has two ways to open: its own opener, which needs no host, or the
            // host like any other popup.
            if (entry.popUp && openDailyBonus) return true;
            return entry.popUp && mapHost;
        case DialogueNames::PannySavor:
        case DialogueNames::ChefOffer:
        case DialogueNames::NoAdsPopUp: return entry.popUp && mapHost;
    }
    return false;
}

// Looks ahead from the cursor without moving it.
bool PopUpShowingManager::PopUpRemains() const {
    for (auto i = static_cast<size_t>(std::max(dialogueIndexNoToOpen, 0)); i < aListOfPopUpToShow.size(); ++i)
        if (Opens(aListOfPopUpToShow[i])) return true;
    return false;
}

void PopUpShowingManager::CallToShowNextPopUp() {
    // Input is blocked only for a popup that will open: skipped entries (a
    // panel not built yet, a piggy bank too empty, the level list already
    // open) leave the map free.
    const bool remained = PopUpRemains();
    if (remained) {
        if (MapPopUpHost* host = mapHost.Get()) host->EnableStopClicker();
    } else {
        isPopUpShowingEnd = true;
    }
    // The answer from before the wait is passed on, so input is freed only if this call blocked
    // it. The step also runs when nothing remains, which moves the cursor past the skipped
    // entries.
    StartRoutine(ShowNextAfter(kNextPopUpDelay, remained));
}

// Dialogues the queue did not open last are ignored. Clearing lastOpened_ first means a second
// report of the same closing does not advance the chain twice.
void PopUpShowingManager::PopUpClosed(engine::SceneObject* popUp) {
    if (!popUp || lastOpened_.Get() != popUp) return;
    lastOpened_ = engine::Ref<engine::SceneObject>();
    CallToShowNextPopUp();
}

void PopUpShowingManager::DisplayPopUpAfteAnimation() {
    GameEventController::rewardAnimationCompleted.Unsubscribe(this, &PopUpShowingManager::DisplayPopUpAfteAnimation);
    // If PopUpClosed came before the animation ended, lastOpened_ is empty or another popup, and
    // the chain has already moved on. Otherwise the next popup opens at once, without the usual
    // delay.
    const bool stillOpen = waitingFor_ && waitingFor_.Get() == lastOpened_.Get();
    waitingFor_ = engine::Ref<engine::SceneObject>();
    if (!stillOpen) return;
    lastOpened_ = engine::Ref<engine::SceneObject>();
    OpenNextPopUp();
}

void PopUpShowingManager::WaitForRewardAnimation() {
    if (!lastOpened_) return;
    waitingFor_ = lastOpened_;
    // Unsubscribing first keeps a single subscription when this is called twice for the same
    // popup.
    GameEventController::rewardAnimationCompleted.Unsubscribe(this, &PopUpShowingManager::DisplayPopUpAfteAnimation);
    GameEventController::rewardAnimationCompleted.Subscribe(this, &PopUpShowingManager::DisplayPopUpAfteAnimation);
}

engine::Routine PopUpShowingManager::ShowNextAfter(float delay, bool unblockAfter) {
    co_await engine::WaitRealtime(delay);
    OpenNextPopUp();
    if (unblockAfter) StartRoutine(UnblockAfter(kUnblockDelay));
}

engine::Routine PopUpShowingManager::UnblockAfter(float delay) {
    co_await engine::WaitRealtime(delay);
    if (MapPopUpHost* host = mapHost.Get()) host->DisableStopClicker();
}

// Opens at most one entry per call. The cursor moves on before the entry is tried, so a skipped or
// opened entry does not come up again.
void PopUpShowingManager::OpenNextPopUp() {
    const auto count = static_cast<int32_t>(aListOfPopUpToShow.size());
    while (dialogueIndexNoToOpen >= 0 && dialogueIndexNoToOpen < count) {
        const PopUpData& entry = aListOfPopUpToShow[static_cast<size_t>(dialogueIndexNoToOpen)];
        ++dialogueIndexNoToOpen;
        if (NotOffered(entry)) continue;
        switch (entry.popUpName) {
            case DialogueNames::LevelPopUp:
                DisPlayAllRestUnlockLevels();
                return;
            case DialogueNames::DailyIncentive:
                if (engine::SceneObject* popUp = entry.popUp.Get(); popUp && openDailyBonus) {
                    // Set before the opener runs, so a closing reported from within that call is
                    // already recognised.
                    lastOpened_ = entry.popUp;
                    openDailyBonus(popUp);
                    return;
                }
                // With a panel but no openDailyBonus, the bonus opens through the host as a plain
                // dialogue.
                [[fallthrough]];
            case DialogueNames::ChefOffer:
            case DialogueNames::NoAdsPopUp:
            case DialogueNames::PannySavor:
                if (engine::SceneObject* popUp = entry.popUp.Get()) {
                    if (MapPopUpHost* host = mapHost.Get()) {
                        lastOpened_ = entry.popUp;
                        host->OpenDialogueWithDelayRoutine(popUp);
                        return;
                    }
                }
                engine::Log::Write(std::string("PopUpShowingManager: no ") + DialogueName(entry.popUpName) +
                                   " popup on this map yet; skipped");
                continue;
        }
    }
}

// lastOpened_ is not set for the level list, so closing the list does not move the chain on
// through PopUpClosed.
void PopUpShowingManager::DisPlayAllRestUnlockLevels() { StartRoutine(OpenLevelListAfter(kLevelListDelay)); }

engine::Routine PopUpShowingManager::OpenLevelListAfter(float delay) {
    co_await engine::WaitRealtime(delay);
    RestLevelsAndKitchenUtensilUpgradeController* list = levelList.Get();
    if (!list) {
        engine::Log::Write("PopUpShowingManager: no level list on this map");
        co_return;
    }
    // Checked after the wait because the player may have opened the list from a table meanwhile.
    if (list->IsOpen()) co_return;
    // The last key entry belongs to the whole map, so six entries mean five tables; one entry or
    // none still counts as one table. Each table is given a level count of 1, so none is treated
    // as empty.
    const int tables = static_cast<int>(restUnlockReqKey.size()) > 1 ? static_cast<int>(restUnlockReqKey.size()) - 1 : 1;
    const TableUnlock unlock(restUnlockReqKey, std::vector<int32_t>(static_cast<size_t>(tables), 1));
    list->OpenTable(unlock.FurthestOpenTable(GameBusinessModel::TotalKeys()) + 1);
    GCC::isRestDiaIsClicked = true;
}
