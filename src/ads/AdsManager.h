#pragma once

#include <memory>
#include <string>

#include "ads/AdNetwork.h"
#include "ads/AdsType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "model/RewardType.h"

namespace engine {
class SceneObject;
}

// How a banner would be sized; no banner is requested in the game.
enum class BannerType : int {
    standardBanner = 0,
    smartBanner = 1,
    adaptiveBanner = 2,
};

// The game's one advertising façade. Every screen that offers a rewarded ad
// and every place that may show an interstitial talks only to it, with a
// reward type and a network choice (the game always passes admobAds).
//
// The ads themselves come from a network layer (AdNetwork) plugged in with
// UseNetwork. The game ships with none connected (NoAdNetwork): rewarded ads
// are never ready, show requests do nothing and interstitials never load, so
// every screen hides or skips its ad offers. What the façade adds on top of
// any network:
//  - the reward handshake: a rewarded ad is shown only after its reward type
//    is recorded in currentActiveReward; its payout clears rewardSet, counts
//    the daily task "AdvertisingExpert" and raises giveRewrd, and the one
//    waiting screen of that type grants. A payout with no rewarded ad being
//    shown is ignored, so a network that reports one reward twice pays once.
//  - interstitial pacing: isIntersititialAdLoaded counts every call and lets
//    one in maxAdShowCounter through to the network's answer.
//  - ad removal: with the int key "RemoveAds" at 1 the gate answers no,
//    nothing is loaded and no interstitial is shown.
//  - the main thread: network callbacks (PostRewardEarned,
//    PostInterstitialClosed) may come from any thread; they run on the main
//    loop, at the façade's next frame update.
//
// Persistent; Instance() makes the object "AdsManager" on first use.
// Hooks: OnCreated claims the single instance (a later one destroys its own
// object); OnUpdate runs the network callbacks that arrived since the last
// frame; OnDestroyed gives the instance up.
class AdsManager : public engine::Component {
    ENGINE_COMPONENT(AdsManager)
public:
    static inline AdsManager* instance = nullptr;
    // Interstitial pacing counter; every gate call counts.
    static inline int adShowCounter = 0;
    // Cleared by the level screens after each interstitial show attempt.
    static inline int InterstitalRequested = 0;
    // The networks were started (InitializeAds, once per run).
    static inline bool initialized = false;
    // The identifiers InitializeAds was given; none is set in the game.
    static inline AdUnitIds adUnitIds;

    // Interstitial pacing period.
    int maxAdShowCounter = 1;
    // The overlay around an interstitial; hidden when one closes.
    engine::Ref<engine::SceneObject> adBreakPenel;
    // An interstitial counts as loaded whatever the network says (the level
    // screens' tests set it); false in the game.
    bool interstitialLoaded = false;
    // Real seconds ShowIntersitialAfterSomeTime waits before showing.
    float interstitialDelaySeconds = 1.0f;

    static AdsManager& Instance();

    // The network layer behind the façade; null goes back to none connected.
    static void UseNetwork(std::unique_ptr<AdNetwork> network);
    static AdNetwork& Network();

    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    // Starts the networks named by `adsType` with these identifiers, once
    // per run. Nothing in the game calls it.
    void InitializeAds(const std::string& appOpenUnit, const std::string& admobAppId,
                       const std::string& admobMediumRectangle, const std::string& admobBanner,
                       const std::string& admobFirstInterstitial, const std::string& admobSecondInterstitial,
                       const std::string& admobRewarded, const std::string& engineGameId, bool engineTestMode,
                       const std::string& engineInterstitial, const std::string& engineRewarded,
                       const std::string& applovinSdkKey, const std::string& applovinInterstitial,
                       const std::string& applovinRewarded, AdsType adsType);

    // ---- rewarded ads ----
    // Whether a rewarded ad can be shown now (mediationAds: on any network).
    bool IsAdmobRewardedReady(AdsType adsType) const;
    // Shows a rewarded ad for `rewardType` when one is ready, after recording
    // the type in currentActiveReward; otherwise does nothing (and asks for
    // one to be loaded).
    void ShowRewardedVideos(RewardType rewardType, AdsType adsType);
    // Asks the network to load a rewarded ad; nothing while ads are removed.
    void LoadRewardedVideo(AdsType adsType);
    // The payout of a rewarded ad: clears rewardSet, counts the daily task
    // "AdvertisingExpert" and raises giveRewrd.
    void GiveRewards();

    // ---- interstitials ----
    // The pacing gate: counts the call, answers false with ads removed or
    // before the pacing period is reached, else resets the counter and
    // answers whether an interstitial is loaded.
    bool isIntersititialAdLoaded(AdsType adsType);
    // Whether an interstitial of that network is loaded (mediationAds: any).
    bool CanShowAds(AdsType adsType) const;
    // True once in maxAdShowCounter calls (resetting the counter); no network asked.
    bool SkipAdAvailable();
    // Asks the network to load an interstitial; nothing while ads are removed.
    void LoadInterstitial(AdsType adsType);
    // Logs "callto show ad", then shows a loaded interstitial unless ads are removed.
    void ShowInterstitial(AdsType adsType);
    // Shows the ad-break overlay, then the interstitial, when one can be shown.
    void ShowIntersitialAdWithLoadingPenenl();
    // Shows a loaded interstitial interstitialDelaySeconds of real time later.
    void ShowIntersitialAfterSomeTime(AdsType adsType);
    // An interstitial closed: hides the overlay and raises interstitialAdCloseEvent.
    void InterstitialClosed();

    static bool RemoveAds();

    // ---- from the network layer, any thread ----
    static void PostRewardEarned();
    static void PostInterstitialClosed();

    // Back to process start (tests): counters, identifiers, no network,
    // nothing pending.
    static void ResetForTests();

private:
    engine::Routine DelayedInterstitial(AdsType adsType);
    void RunNetworkCallbacks();
    // A rewarded ad is being shown and has not paid yet.
    static inline bool rewardedShowing_ = false;
};
