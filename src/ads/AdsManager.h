#pragma once

#include "ads/AdsType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "level/RewardType.h"

// The game's one advertising façade. No ad network is connected: rewarded
// ads are never ready, show requests do nothing and no interstitial is ever
// loaded, so every screen hides or skips its ad offers. Only the interstitial
// pacing gate, the payout step and the close step are real, because the level
// screens are written against them.
//
// Persistent; Instance() makes the object "AdsManager" on first use.
// Hooks: OnCreated claims the single instance (a later one destroys its own
// object); OnDestroyed gives it up.
class AdsManager : public engine::Component {
    ENGINE_COMPONENT(AdsManager)
public:
    static inline AdsManager* instance = nullptr;
    // Interstitial pacing counter; every gate call counts.
    static inline int adShowCounter = 0;
    // Cleared by the level screens after each interstitial show attempt.
    static inline int InterstitalRequested = 0;

    // Interstitial pacing period.
    int maxAdShowCounter = 1;
    // Whether an interstitial is loaded. No network layer exists to set it,
    // so it stays false in the game; a network layer (or a test) sets it.
    bool interstitialLoaded = false;

    static AdsManager& Instance();

    void OnCreated() override;
    void OnDestroyed() override;

    // The pacing gate: counts the call, answers false with ads removed or
    // before the pacing period is reached, else resets the counter and
    // answers whether an interstitial is loaded.
    bool isIntersititialAdLoaded(AdsType adsType);
    bool CanShowAds(AdsType adsType) const;
    bool IsAdmobRewardedReady(AdsType adsType) const;
    // Nothing to show or load without a network.
    void ShowRewardedVideos(RewardType rewardType, AdsType adsType);
    void LoadRewardedVideo(AdsType adsType);
    void LoadInterstitial(AdsType adsType);
    // Logs "callto show ad".
    void ShowInterstitial(AdsType adsType);
    // A rewarded ad paid: clears rewardSet and raises giveRewrd.
    void GiveRewards();
    // An interstitial closed: raises interstitialAdCloseEvent.
    void InterstitialClosed();
    static bool RemoveAds();

    // Back to process start (tests).
    static void ResetForTests();
};
