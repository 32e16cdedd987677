/*
 * Runs a day of tasks: draws kTasks different kinds from the pool, shows their progress on cards,
 * and pays gems for each finished card and one gift after enough claims. The progress store holds
 * the day, and StartTaskDay either rebuilds it through RestoreDay or replaces it through NewDay.
 * RefreshCards then derives the card states, the claim count and the gift state from the store, so
 * the paying methods call it before they decide. Nothing is drawn or paid until StartUp has set
 * ready_. The shared stopTimer flag ends the countdown and gift pulse loops.
 */
#include "daily/DaytoDayTasksCoordinator.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "boosters/GameBoosterController.h"
#include "daily/ChallengeCard.h"
#include "daily/DailyClock.h"
#include "daily/DailyProgress.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tween.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "motion/PopUpMotion.h"
#include "persistence/GameProgressSavor.h"

using engine::DateTime;
using GBM = GameBusinessModel;
using GCC = GameConstentController;
using daily::Show;

namespace {

// Upper bound for the kind numbers RestoreDay accepts, here 0 to 10. A kind numbered 11 would be
// dropped there, and the day holding it would not restore.
constexpr int kTaskKinds = 11;


void SetPhrase(const engine::Ref<engine::Text>& text, const std::string& key) {
    if (auto* t = text.Get()) t->text = engine::Localisation::Translate(key);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->text = value;
}

// Picks the part of the popup that the motion moves: its child named "Panel", or the popup itself
// when there is none. The result is null only for a null popup.
engine::SceneObject* PanelOf(engine::SceneObject* popUp) {
    engine::SceneObject* panel = popUp ? popUp->Find("Panel") : nullptr;
    return panel ? panel : popUp;
}

}  // namespace

DaytoDayTasksCoordinator::DaytoDayTasksCoordinator()
    : clock_(MakeDailyClock("DaytoDayTasksCoordinator", ClockLastSeenKey)) {}

DateTime DaytoDayTasksCoordinator::Now() { return clock_.Now(); }

bool DaytoDayTasksCoordinator::IsUnlocked() { return GBM::IntroLevelMap1() >= GCC::noBurnBoostUnlockLevel; }

int DaytoDayTasksCoordinator::Progress(TaskType type) { return GBM::Get_Int_PreferenceValue(GCC::DailyAgendaKey(type), 0); }

// The bare type name is already the device flag that switches counting on, so the claim mark needs
// the suffix to stay a separate key.
std::string DaytoDayTasksCoordinator::ClaimedKey(TaskType type) { return std::string(TaskTypeName(type)) + ClaimedConst; }

bool DaytoDayTasksCoordinator::IsClaimed(TaskType type) { return GBM::Get_Int_PreferenceValue(ClaimedKey(type), 0) == 1; }

bool DaytoDayTasksCoordinator::GiftRedeemed() { return GBM::Get_Int_PreferenceValue(DailyGiftRedeemedKey, 0) == 1; }

// Fractions are cut and negative time shows as zero: 3661.9 gives "01:01:01". Hours are not
// wrapped, so a full day reads "24:00:00".
std::string DaytoDayTasksCoordinator::CountdownText(double seconds) {
    const long long total = seconds > 0 ? static_cast<long long>(seconds) : 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", total / 3600, (total / 60) % 60, total % 60);
    return buf;
}

void DaytoDayTasksCoordinator::OnFirstRun() { StartRoutine(StartUp()); }

engine::Routine DaytoDayTasksCoordinator::StartUp() {
    // The progress store reads its files at the end of its first frame.
    co_await engine::EndOfFrame();
    // The store's read falls in the same end of frame, so one more frame puts StartTaskDay after
    // it whichever of the two runs first.
    co_await engine::NextFrame();
    // Must come before StartTaskDay, which returns at once while this is false.
    ready_ = true;
    StartTaskDay();
    // Guards against a second subscription, which would swap a task twice for one reward.
    if (!subscribed_) {
        GameEventController::giveRewrd.Subscribe(this, &DaytoDayTasksCoordinator::ReloadAgenda);
        subscribed_ = true;
    }
}

void DaytoDayTasksCoordinator::OnDisabled() {
    if (subscribed_) GameEventController::giveRewrd.Unsubscribe(this, &DaytoDayTasksCoordinator::ReloadAgenda);
    subscribed_ = false;
    stopTimer = true;
}

// Keeps the stored day while it is less than 24 hours old and its tasks can be read back, and
// otherwise starts a new one. It is called at start-up and again on each opening of the panel, so
// it has to leave a running day's progress and marks alone.
void DaytoDayTasksCoordinator::StartTaskDay() {
    if (!ready_) return;
    const DateTime now = Now();
    const std::string startText = GBM::Get_String_PreferenceValue(TasksRewardsStartTimeKey, "");
    DateTime start;
    // An empty text means no day was stored yet and passes without a log line; a text that does
    // not parse is logged. Both lead to a new day.
    bool current = !startText.empty() && DateTime::TryParseRoundTrip(startText, start);
    if (!startText.empty() && !current) engine::Log::Write("DaytoDayTasksCoordinator: unreadable task day, a new one starts");
    if (current && now - start >= 86400.0) current = false;
    // RestoreDay runs only for a current day and fills the task lists itself; when it returns
    // false, NewDay overwrites the store.
    if (!current || !RestoreDay()) NewDay(now);
    RefreshCards();
    const bool unlocked = IsUnlocked();
    Show(LockedContentPopUp, !unlocked);
    Show(agendaDetailPopUp, unlocked);
}

// Rebuilds today's tasks from the stored kind numbers, in card order. Entries that are not
// integers, out of range, repeated or absent from the pool are skipped, and the day counts only if
// exactly kTasks remain. The member lists are assigned after that check, so a failed restore
// leaves them as they were.
bool DaytoDayTasksCoordinator::RestoreDay() {
    // With exceptions switched off, an empty or broken text yields a value that is not an array,
    // and so ends at the count check below.
    const nlohmann::json types =
        nlohmann::json::parse(GBM::Get_String_PreferenceValue(AssignedTasksTypeKey, ""), nullptr, false);
    std::vector<DailyAssignment> tasks;
    std::vector<TaskType> kinds;
    if (types.is_array()) {
        for (const nlohmann::json& value : types) {
            if (!value.is_number_integer()) continue;
            const int kind = value.get<int>();
            if (kind < 0 || kind >= kTaskKinds) continue;
            const TaskType type = static_cast<TaskType>(kind);
            if (std::find(kinds.begin(), kinds.end(), type) != kinds.end()) continue;
            // The first pool entry of a kind is taken, as in Draw, so a restored task has the same
            // text and target as when it was drawn.
            for (const DailyAssignment& entry : aListOfAllPossibleAgenda) {
                if (entry.agendaType != type) continue;
                tasks.push_back(entry);
                kinds.push_back(type);
                break;
            }
        }
    }
    if (static_cast<int>(kinds.size()) != kTasks) {
        engine::Log::Write("DaytoDayTasksCoordinator: today's tasks cannot be read, a new day starts");
        return false;
    }
    delegatedTasks = tasks;
    delegatedTasksTypes = kinds;
    // The counting reads the device flags; they follow the stored day.
    for (const DailyAssignment& entry : aListOfAllPossibleAgenda) {
        const bool today = std::find(kinds.begin(), kinds.end(), entry.agendaType) != kinds.end();
        engine::DevicePreferences::SetInt(TaskTypeName(entry.agendaType), today ? 1 : 0);
    }
    return true;
}

// Clears the counter, claim mark and device flag of every kind in the pool before drawing, so the
// flags set by the draw survive and a drawn task starts at 0. The single save at the end covers
// the whole change.
void DaytoDayTasksCoordinator::NewDay(const DateTime& now) {
    for (const DailyAssignment& entry : aListOfAllPossibleAgenda) {
        GBM::Set_Int_PreferenceValue(GCC::DailyAgendaKey(entry.agendaType), 0);
        GBM::Set_Int_PreferenceValue(ClaimedKey(entry.agendaType), 0);
        engine::DevicePreferences::SetInt(TaskTypeName(entry.agendaType), 0);
    }
    GBM::Set_Int_PreferenceValue(DailyGiftRedeemedKey, 0);
    // The day starts at the local midnight of today.
    GBM::Set_String_PreferenceValue(TasksRewardsStartTimeKey, now.Date().ToRoundTrip());
    // Draw reads the kinds list as its exclusions, so it has to be empty before the first draw and
    // grow with each one.
    delegatedTasks.clear();
    delegatedTasksTypes.clear();
    for (int i = 0; i < kTasks; ++i) {
        const DailyAssignment* entry = Draw(delegatedTasksTypes);
        // The pool needs at least kTasks different kinds; a shorter day would be stored but
        // refused by RestoreDay.
        if (!entry) break;
        delegatedTasks.push_back(*entry);
        delegatedTasksTypes.push_back(entry->agendaType);
        engine::DevicePreferences::SetInt(TaskTypeName(entry->agendaType), 1);
    }
    StoreAssigned();
    clock_.Persist();
    daily::SaveProgressNow();
}

// Returns a random pool entry whose kind is not excluded, or null when none is left. The pointer
// leads into aListOfAllPossibleAgenda, so callers copy the entry.
const DailyAssignment* DaytoDayTasksCoordinator::Draw(const std::vector<TaskType>& excluded) {
    std::vector<const DailyAssignment*> free;
    for (const DailyAssignment& entry : aListOfAllPossibleAgenda) {
        // Each free kind is listed once, through its first entry, so a kind with several entries
        // in the pool is no likelier to be drawn.
        const bool taken = std::find(excluded.begin(), excluded.end(), entry.agendaType) != excluded.end() ||
                           std::any_of(free.begin(), free.end(),
                                       [&](const DailyAssignment* f) { return f->agendaType == entry.agendaType; });
        if (!taken) free.push_back(&entry);
    }
    if (free.empty()) {
        engine::Log::Write("DaytoDayTasksCoordinator: the task pool has no task left to draw");
        return nullptr;
    }
    return free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

// The kinds are stored as their enum numbers, so renumbering TaskType would change the meaning of
// days already saved.
void DaytoDayTasksCoordinator::StoreAssigned() {
    nlohmann::json types = nlohmann::json::array();
    for (TaskType type : delegatedTasksTypes) types.push_back(static_cast<int>(type));
    GBM::Set_String_PreferenceValue(AssignedTasksTypeKey, types.dump());
}

// Recomputes all card and gift state from the store, so it can be run at any time and must follow
// each change of progress, marks or tasks. It pays and saves nothing.
void DaytoDayTasksCoordinator::RefreshCards() {
    taskCompleted = 0;
    Show(warningIndicato, false);
    // The same test decides in ReloadAgendaFromButtons whether a swap costs an ad or gems, so the
    // icon shows the price as of this refresh.
    const bool adReady = AdsManager::Instance().IsAdmobRewardedReady(AdsType::admobAds);
    for (size_t i = 0; i < aListOfAgendaCards.size(); ++i) {
        ChallengeCard* card = aListOfAgendaCards[i].Get();
        if (!card) continue;
        if (i >= delegatedTasks.size()) {
            card->Object().SetActive(false);
            continue;
        }
        card->Object().SetActive(true);
        const DailyAssignment& task = delegatedTasks[i];
        // At least 1, which keeps the bar's division below from dividing by zero.
        const int target = std::max(1, task.agendaTargetToAchive);
        int progress = Progress(task.agendaType);
        card->isRedeem = progress >= target;
        // Counting can run past the target: 7 of 5 is shown as 5/5.
        if (card->isRedeem) progress = target;
        SetPhrase(card->collectButtonTxt, card->isRedeem ? "Claim" : "Go");
        Show(card->reloadButton, !card->isRedeem);
        SetPhrase(card->agendaName, task.agendaName);
        SetPhrase(card->agendaDretail, task.agendaDetail);
        SetText(card->bonusAmount, std::to_string(kClaimGems));
        SetText(card->totalAmount, std::to_string(target));
        SetText(card->obtainValue, std::to_string(std::max(0, progress)) + "/");
        if (auto* bar = card->loadingBar.Get()) bar->fillAmount = std::clamp(static_cast<float>(progress) / target, 0.0f, 1.0f);
        Show(card->relaodAdIcons, adReady);
        Show(card->relaodDiamindIcons, !adReady);
        const bool claimed = IsClaimed(task.agendaType);
        if (claimed) ++taskCompleted;
        Show(card->controlPanelForButtons, !claimed);
        Show(card->taskCompletedMessage, claimed);
        // One finished but unclaimed card is enough to light the badge, which was switched off
        // before the loop.
        if (!claimed && card->isRedeem) Show(warningIndicato, true);
    }
    // Each claim adds 0.33, so two claims show 0.66 and three 0.99.
    if (auto* bar = dailyAgendaloadingBar.Get()) bar->fillAmount = std::min(1.0f, taskCompleted * 0.33f);
    isRedeemableGift = taskCompleted >= kClaimsForGift;
    if (auto* gift = giftAraButton.Get()) {
        // The gift stays tappable before it is earned, because RedeemGiftBonus answers such a tap
        // with the info popup.
        gift->interactable = true;
        gift->Object().SetActive(!GiftRedeemed());
    }
    Show(getBonusButton, isRedeemableGift && !GiftRedeemed());
}

// Opens the panel, directly or as a listener of rewardAnimationCompleted. It removes itself from
// that event first, so one subscription opens the panel once.
void DaytoDayTasksCoordinator::DisplayDialyAgenda() {
    GameEventController::rewardAnimationCompleted.Unsubscribe(this, &DaytoDayTasksCoordinator::DisplayDialyAgenda);
    if (!ready_ || !IsUnlocked()) return;
    // A panel opened after midnight shows the new day.
    StartTaskDay();
    engine::SceneObject* panel = dailyTaskPanel.Get();
    if (!panel) return;
    PopUpMotion::Open(panel, PopUpMotion::Options{}.Restart().Panel(PanelOf(panel)));
    // Cleared before the routines start, since both loops test it before their first pass.
    stopTimer = false;
    StartRoutine(Countdown());
    if (isRedeemableGift && !GiftRedeemed()) StartRoutine(GiftPulse());
}

// Sets the flag even when the panel is already hidden. The loops notice it when their current wait
// ends, about a second later at most.
void DaytoDayTasksCoordinator::ClosePanel() {
    stopTimer = true;
    engine::SceneObject* panel = dailyTaskPanel.Get();
    if (panel && panel->ActiveSelf())
        PopUpMotion::Close(panel, PopUpMotion::Options{}.Restart().Panel(PanelOf(panel)));
}

void DaytoDayTasksCoordinator::DismissDilayAgenda() { ClosePanel(); }

// Shows the time left until 24 hours after the stored start: with a start at midnight, 21:30:00
// reads "02:30:00". At the end it stays at "00:00:00", because the new day is made by StartTaskDay
// and not here.
engine::Routine DaytoDayTasksCoordinator::Countdown() {
    uint64_t language = engine::Localisation::Revision();
    while (!stopTimer) {
        // A language picked meanwhile shows at the next second.
        if (engine::Localisation::Revision() != language) {
            language = engine::Localisation::Revision();
            RefreshCards();
        }
        DateTime start;
        if (DateTime::TryParseRoundTrip(GBM::Get_String_PreferenceValue(TasksRewardsStartTimeKey, ""), start))
            SetText(timetickerText, CountdownText(start.AddHours(24) - Now()));
        co_await engine::WaitRealtime(1.0f);
    }
}

// Grows the gift for 0.5 s and shrinks it for 0.5 s. The wait of 1.02 s is slightly longer than
// both together, so a new pulse does not cut into the last one.
engine::Routine DaytoDayTasksCoordinator::GiftPulse() {
    while (!stopTimer) {
        auto* gift = giftAraButton.Get();
        if (!gift || GiftRedeemed()) co_return;
        engine::SceneObject* object = &gift->Object();
        const engine::Ref<engine::SceneObject> ref(object);
        // Runs half a second later, when the object may be gone, so it holds a handle and looks
        // the object up again.
        auto back = [ref] {
            if (auto* o = ref.Get()) engine::Tweens::Scale(o, 1.0f, 0.5f).SetRealtime();
        };
        engine::Tweens::Scale(object, 1.1f, 0.5f).SetRealtime().OnComplete(back);
        co_await engine::WaitRealtime(1.02f);
    }
}

// Serves the card's one button in both its roles: "Go" closes the panel, "Claim" pays. An index
// without a task or a card is ignored.
void DaytoDayTasksCoordinator::RedeemRewards(int taskIndex) {
    if (!ready_ || taskIndex < 0 || taskIndex >= static_cast<int>(delegatedTasks.size()) ||
        taskIndex >= static_cast<int>(aListOfAgendaCards.size()))
        return;
    ChallengeCard* card = aListOfAgendaCards[static_cast<size_t>(taskIndex)].Get();
    if (!card) return;
    const TaskType type = delegatedTasks[static_cast<size_t>(taskIndex)].agendaType;
    // The card is refreshed from the store, so a second tap finds it claimed.
    RefreshCards();
    if (!card->isRedeem) {
        ClosePanel();  // "Go": off to play
        return;
    }
    // isRedeem depends on progress alone and stays true after a claim, so the mark has to be
    // tested separately to pay once.
    if (IsClaimed(type)) return;
    GBM::HardCurrencyGems(kClaimGems);
    daily::GrantMadeMarkNext();
    GBM::Set_Int_PreferenceValue(ClaimedKey(type), 1);
    daily::SaveGrantNow();
    GameEventController::InvokeUpdateGameEconomyUIState();
    RefreshCards();
    // The gems leave the card's reward icon while the panel closes.
    engine::SceneObject* from = card->Object().Find("Reward");
    // The icons start at the card itself when it has no "Reward" child.
    const float flight = FlyReward(RewardKind::Gems, kClaimGems, "", from ? from : &card->Object());
    ClosePanel();
    StartRoutine(ReopenAfter(flight));
}

// Without a flyReward callback nothing flies and the time is 0, which makes ReopenAfter fall back
// to its minimum delay.
float DaytoDayTasksCoordinator::FlyReward(RewardKind kind, int amount, const std::string& sprite,
                                          engine::SceneObject* from) {
    return flyReward ? flyReward(kind, amount, sprite, from) : 0.0f;
}

engine::Routine DaytoDayTasksCoordinator::ReopenAfter(float seconds) {
    // The panel comes back once the icons have landed (or after the delay
    // when none fly).
    co_await engine::WaitRealtime(std::max(kRewardDelaySeconds, seconds));
    RefreshCards();
    DisplayDialyAgenda();
}

// Swaps one task for another, paid by a rewarded ad when one is ready and by gems otherwise.
void DaytoDayTasksCoordinator::ReloadAgendaFromButtons(int taskIndex) {
    if (!ready_ || taskIndex < 0 || taskIndex >= static_cast<int>(delegatedTasks.size())) return;
    // Kept in a member because the ad path ends later, in ReloadAgenda, which is given no index.
    refreshTaskIndex = taskIndex;
    AdsManager& ads = AdsManager::Instance();
    if (ads.IsAdmobRewardedReady(AdsType::admobAds)) {
        ads.ShowRewardedVideos(RewardType::RefreshDailyTask, AdsType::admobAds);
        return;
    }
    // Too few gems end the tap here, with nothing taken and no task changed.
    if (GBM::HardCurrencyGems() < kReplaceGems) return;
    GBM::HardCurrencyGems(-kReplaceGems);
    daily::GrantMadeMarkNext();
    GameEventController::InvokeUpdateGameEconomyUIState();
    ReplaceTask();
}

void DaytoDayTasksCoordinator::ReloadAgenda() {
    // giveRewrd also reaches this method for other kinds of reward, and those must not swap a
    // task.
    if (GCC::currentActiveReward != RewardType::RefreshDailyTask) return;
    ReplaceTask();
}

// Puts a freshly drawn task in the slot chosen by refreshTaskIndex. The two task lists run in
// parallel, so both are changed at the same index.
void DaytoDayTasksCoordinator::ReplaceTask() {
    if (refreshTaskIndex < 0 || refreshTaskIndex >= static_cast<int>(delegatedTasks.size())) return;
    const size_t index = static_cast<size_t>(refreshTaskIndex);
    const TaskType old = delegatedTasksTypes[index];
    // The exclusions still contain the old kind, so the player never gets the same task back.
    const DailyAssignment* entry = Draw(delegatedTasksTypes);
    if (!entry) return;
    GBM::Set_Int_PreferenceValue(GCC::DailyAgendaKey(old), 0);
    GBM::Set_Int_PreferenceValue(ClaimedKey(old), 0);
    engine::DevicePreferences::SetInt(TaskTypeName(old), 0);
    delegatedTasks[index] = *entry;
    delegatedTasksTypes[index] = entry->agendaType;
    // The new task counts from 0. Its claim mark needs no reset, since NewDay cleared the marks of
    // the whole pool and each swap clears that of the kind it drops.
    GBM::Set_Int_PreferenceValue(GCC::DailyAgendaKey(entry->agendaType), 0);
    engine::DevicePreferences::SetInt(TaskTypeName(entry->agendaType), 1);
    StoreAssigned();
    daily::SaveGrantNow();
    RefreshCards();
}

// Pays the day's gift once, or briefly shows the info popup while claims are missing. The refresh
// comes first so that the decision rests on the stored marks.
void DaytoDayTasksCoordinator::RedeemGiftBonus() {
    if (!ready_) return;
    RefreshCards();
    if (!isRedeemableGift) {
        // A tap while the info is already showing is ignored, so no second hide timer is started.
        if (auto* info = giftInfoPopUp.Get(); info && !info->ActiveSelf()) {
            info->SetActive(true);
            const engine::Ref<engine::SceneObject> ref(info);
            engine::Tweens::Delay(info, 1.0f, [ref] {
                if (auto* o = ref.Get()) o->SetActive(false);
            }).SetRealtime();
        }
        return;
    }
    // isRedeemableGift follows the claim count and stays true after the gift is paid, so this mark
    // is what stops a second payment.
    if (GiftRedeemed()) return;
    // The whole gift is given and saved with its mark at once; only its
    // showing waits for the panel to close.
    lastGiftWasCandy = engine::Random::Value() < 0.5f;
    // The candy or cupcake choice is drawn once and kept, so the booster paid here and the icon
    // flown below agree.
    GBM::SoftCurrencyCoins(kGiftCoins);
    GBM::HardCurrencyGems(kGiftGems);
    if (lastGiftWasCandy)
        GameBoosterController::AmountOfCandiesGolyAvilable(kGiftCandies);
    else
        GameBoosterController::numberOfAvialableCakes(kGiftCupcakes);
    daily::GrantMadeMarkNext();
    GBM::Set_Int_PreferenceValue(DailyGiftRedeemedKey, 1);
    daily::SaveGrantNow();
    GameEventController::InvokeUpdateGameEconomyUIState();
    engine::SceneObject* from = giftAraButton ? &giftAraButton->Object() : &Object();
    float flight = FlyReward(RewardKind::Coins, kGiftCoins, "", from);
    // The panel waits for the longest of the three flights: 0.8, 1.2 and 1.0 seconds give 1.2.
    flight = std::max(flight, FlyReward(RewardKind::Gems, kGiftGems, "", from));
    flight = std::max(flight, lastGiftWasCandy ? FlyReward(RewardKind::Boosters, kGiftCandies, candiesSp, from)
                                               : FlyReward(RewardKind::Boosters, kGiftCupcakes, cupCakeSP, from));
    // Hidden only after the flights were started, as they take the gift as their starting point.
    if (auto* gift = giftAraButton.Get()) gift->Object().SetActive(false);
    ClosePanel();
    StartRoutine(ReopenAfter(flight));
}
