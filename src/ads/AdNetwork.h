#pragma once

#include <string>

#include "ads/AdsType.h"

// The ad unit identifiers of every network, by role. None is set in the game.
struct AdUnitIds {
    std::string admobAppOpen;
    std::string admobAppId;
    std::string admobMediumRectangle;
    std::string admobBanner;
    std::string admobFirstInterstitial;
    std::string admobSecondInterstitial;
    std::string admobRewarded;
    std::string engineGameId;
    bool engineTestMode = false;
    std::string engineInterstitial;
    std::string engineRewarded;
    std::string applovinSdkKey;
    std::string applovinInterstitial;
    std::string applovinRewarded;
};

// The network layer behind the ad façade (AdsManager): one object that
// speaks to the ad SDKs of one or more networks. The façade asks it whether
// ads are loaded and tells it to load and show them; it never calls it while
// ads are removed.
//
// When the player has earned the reward of a rewarded ad, the layer calls
// AdsManager::PostRewardEarned(); when an interstitial is dismissed,
// AdsManager::PostInterstitialClosed(). Both may be called from any thread:
// the façade runs the payout and the close step on the main loop.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Starts the networks that `adsType` names (mediationAds: all three).
    virtual void Initialize(const AdUnitIds& units, AdsType adsType) = 0;
    virtual bool IsRewardedReady(AdsType adsType) const = 0;
    virtual void LoadRewarded(AdsType adsType) = 0;
    // Starts showing a loaded rewarded ad; false when none could be shown.
    virtual bool ShowRewarded(AdsType adsType) = 0;
    virtual bool IsInterstitialLoaded(AdsType adsType) const = 0;
    virtual void LoadInterstitial(AdsType adsType) = 0;
    // Starts showing a loaded interstitial; false when none could be shown.
    virtual bool ShowInterstitial(AdsType adsType) = 0;
};
