/*
 * Stands between the screens and one replaceable network object, and carries traffic both ways.
 * Outward, a request is turned into a call on the object in NetworkSlot, with mediationAds
 * resolved to one concrete network before an interstitial or a ready rewarded ad is shown. Inward,
 * the Post functions only queue a callback under a mutex, and the claimed component's OnUpdate
 * drains that queue. The queue is the one piece of state with a lock; the network slot, the pacing
 * counter and rewardedShowing_ have none and belong to the main loop.
 */
#include "ads/AdsManager.h"

#include <mutex>
#include <vector>

#include "ads/NoAdNetwork.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "events/GameEventController.h"

namespace {

enum class NetworkCallback { RewardEarned, InterstitialClosed };

// Callbacks of the network layer waiting for the main loop.
struct PendingCallbacks {
    std::mutex mutex;
    std::vector<NetworkCallback> queue;
};

// A function-local static is built once, on first use, even when several threads arrive together,
// so a network may post before any AdsManager exists.
PendingCallbacks& Pending() {
    static PendingCallbacks pending;
    return pending;
}

// Never holds null: it starts with NoAdNetwork and UseNetwork replaces null with another, which is
// why Network() can dereference it unchecked.
std::unique_ptr<AdNetwork>& NetworkSlot() {
    static std::unique_ptr<AdNetwork> network = std::make_unique<NoAdNetwork>();
    return network;
}

// The order is the priority: the first network with an ad wins. mediationAds is absent because it
// asks for a choice among these.
constexpr AdsType kEachNetwork[] = {AdsType::admobAds, AdsType::engineAds, AdsType::applovinAds};

}  // namespace

// ---- the component ----

AdsManager& AdsManager::Instance() {
    if (instance == nullptr) {
        engine::SceneObject* object = engine::Engine::Current().CreateObject("AdsManager");
        object->AddComponent<AdsManager>();
        // Added at run time outside a hook batch, OnCreated has claimed the slot.
        if (instance == nullptr) instance = object->GetComponent<AdsManager>();
    }
    return *instance;
}

void AdsManager::OnCreated() { engine::ClaimPersistentSingleton(instance, this); }

void AdsManager::OnDestroyed() { engine::ReleaseSingleton(instance, this); }

void AdsManager::OnUpdate() {
    // Only the component holding the slot drains the shared queue, so a duplicate cannot take a
    // callback and act on its own overlay.
    if (instance == this) RunNetworkCallbacks();
}

void AdsManager::UseNetwork(std::unique_ptr<AdNetwork> network) {
    // The assignment destroys the previous network, so a reference obtained earlier from Network()
    // must not be kept across this call.
    NetworkSlot() = network ? std::move(network) : std::make_unique<NoAdNetwork>();
}

AdNetwork& AdsManager::Network() { return *NetworkSlot(); }

void AdsManager::InitializeAds(const std::string& appOpenUnit, const std::string& admobAppId,
                               const std::string& admobMediumRectangle, const std::string& admobBanner,
                               const std::string& admobFirstInterstitial, const std::string& admobSecondInterstitial,
                               const std::string& admobRewarded, const std::string& engineGameId, bool engineTestMode,
                               const std::string& engineInterstitial, const std::string& engineRewarded,
                               const std::string& applovinSdkKey, const std::string& applovinInterstitial,
                               const std::string& applovinRewarded, AdsType adsType) {
    if (initialized) return;
    // Filled by position, so this order must match the declaration of AdUnitIds. Nearly all fields
    // are strings, and two swapped ones would still compile.
    adUnitIds = AdUnitIds{appOpenUnit,        admobAppId,     admobMediumRectangle, admobBanner,
                          admobFirstInterstitial, admobSecondInterstitial, admobRewarded, engineGameId,
                          engineTestMode,     engineInterstitial, engineRewarded,   applovinSdkKey,
                          applovinInterstitial, applovinRewarded};
    Network().Initialize(adUnitIds, adsType);
    initialized = true;
}

// ---- rewarded ads ----

bool AdsManager::IsAdmobRewardedReady(AdsType adsType) const {
    if (adsType != AdsType::mediationAds) return Network().IsRewardedReady(adsType);
    for (AdsType each : kEachNetwork)
        if (Network().IsRewardedReady(each)) return true;
    return false;
}

void AdsManager::ShowRewardedVideos(RewardType rewardType, AdsType adsType) {
    // On this path currentActiveReward keeps its old value, and the load request passes
    // mediationAds on unresolved.
    if (!IsAdmobRewardedReady(adsType)) {
        LoadRewardedVideo(adsType);
        return;
    }
    AdsType network = adsType;
    // If engineAds and applovinAds are both ready but admobAds is not, engineAds is chosen.
    if (adsType == AdsType::mediationAds)
        for (AdsType each : kEachNetwork)
            if (Network().IsRewardedReady(each)) {
                network = each;
                break;
            }
    // Recorded before the ad runs: its payout is for this screen only.
    GameConstentController::currentActiveReward = rewardType;
    // A payout posted from inside ShowRewarded waits in the queue until a later update, so the
    // flag is already set when it is examined.
    if (Network().ShowRewarded(network)) rewardedShowing_ = true;
}

void AdsManager::LoadRewardedVideo(AdsType adsType) {
    if (RemoveAds()) return;
    Network().LoadRewarded(adsType);
}

void AdsManager::GiveRewards() {
    GameConstentController::rewardSet = false;
    GameConstentController::ModifyDailyAgendaValue(TaskType::AdvertisingExpert, 1);
    GameEventController::InvokeGiveReward();
}

// ---- interstitials ----

bool AdsManager::isIntersititialAdLoaded(AdsType adsType) {
    // Counted before the ad-removal check. With maxAdShowCounter at 3, calls one and two answer
    // false; the third resets the counter and asks the network, and that turn is spent even if
    // nothing is loaded.
    ++adShowCounter;
    if (RemoveAds()) return false;
    if (adShowCounter < maxAdShowCounter) return false;
    adShowCounter = 0;
    return CanShowAds(adsType);
}

bool AdsManager::CanShowAds(AdsType adsType) const {
    if (interstitialLoaded) return true;
    if (adsType != AdsType::mediationAds) return Network().IsInterstitialLoaded(adsType);
    for (AdsType each : kEachNetwork)
        if (Network().IsInterstitialLoaded(each)) return true;
    return false;
}

// Reads the counter that isIntersititialAdLoaded advances without advancing it. With ads removed
// that gate counts but never resets, so the count can reach the period and be used up here.
bool AdsManager::SkipAdAvailable() {
    if (adShowCounter < maxAdShowCounter) return false;
    adShowCounter = 0;
    return true;
}

void AdsManager::LoadInterstitial(AdsType adsType) {
    if (RemoveAds()) return;
    Network().LoadInterstitial(adsType);
}

void AdsManager::ShowInterstitial(AdsType adsType) {
    engine::Log::Write("callto show ad");
    if (RemoveAds()) return;
    if (adsType != AdsType::mediationAds) {
        Network().ShowInterstitial(adsType);
        return;
    }
    for (AdsType each : kEachNetwork)
        if (Network().IsInterstitialLoaded(each)) {
            Network().ShowInterstitial(each);
            return;
        }
}

void AdsManager::ShowIntersitialAdWithLoadingPenenl() {
    // Checked before the overlay goes up, because only InterstitialClosed takes it down again.
    if (RemoveAds() || !CanShowAds(AdsType::admobAds)) return;
    if (adBreakPenel) adBreakPenel->SetActive(true);
    ShowInterstitial(AdsType::admobAds);
}

void AdsManager::ShowIntersitialAfterSomeTime(AdsType adsType) {
    if (RemoveAds() || !CanShowAds(adsType)) return;
    StartRoutine(DelayedInterstitial(adsType));
}

// Takes the network by value, since the coroutine resumes after its caller has returned.
engine::Routine AdsManager::DelayedInterstitial(AdsType adsType) {
    co_await engine::WaitRealtime(interstitialDelaySeconds);
    // Ads may have been removed, or the ad dropped, in the meantime.
    if (!RemoveAds() && CanShowAds(adsType)) ShowInterstitial(adsType);
}

void AdsManager::InterstitialClosed() {
    if (adBreakPenel) adBreakPenel->SetActive(false);
    GameEventController::InvokeInterstitialAdCloseEvent();
}

bool AdsManager::RemoveAds() { return GameBusinessModel::RemoveAds(); }

// ---- network callbacks ----

void AdsManager::PostRewardEarned() {
    PendingCallbacks& pending = Pending();
    std::lock_guard lock(pending.mutex);
    pending.queue.push_back(NetworkCallback::RewardEarned);
}

void AdsManager::PostInterstitialClosed() {
    PendingCallbacks& pending = Pending();
    std::lock_guard lock(pending.mutex);
    pending.queue.push_back(NetworkCallback::InterstitialClosed);
}

void AdsManager::RunNetworkCallbacks() {
    std::vector<NetworkCallback> due;
    {
        PendingCallbacks& pending = Pending();
        std::lock_guard lock(pending.mutex);
        // Swapping empties the queue under the lock and lets the callbacks run without it. A
        // callback that leads to another post therefore does not deadlock; the new entry waits for
        // the next update.
        due.swap(pending.queue);
    }
    for (NetworkCallback callback : due) {
        if (callback == NetworkCallback::InterstitialClosed) {
            InterstitialClosed();
            continue;
        }
        if (!rewardedShowing_) {
            engine::Log::Write("AdsManager: a rewarded-ad payout arrived with no rewarded ad shown; nothing granted");
            continue;
        }
        // Cleared before paying, so a listener that starts another rewarded ad during GiveRewards
        // keeps the flag it has just set.
        rewardedShowing_ = false;
        GiveRewards();
    }
}

void AdsManager::ResetForTests() {
    adShowCounter = 0;
    InterstitalRequested = 0;
    initialized = false;
    adUnitIds = AdUnitIds{};
    rewardedShowing_ = false;
    // Replaced before the queue is cleared, so whatever the old network posts up to its
    // destruction is dropped as well.
    UseNetwork(nullptr);
    PendingCallbacks& pending = Pending();
    std::lock_guard lock(pending.mutex);
    pending.queue.clear();
}
