#pragma once

#include "ads/AdNetwork.h"

// The game's network layer: no ad network is connected. Nothing is ever
// loaded, so no rewarded ad is ready and no interstitial is loaded, and
// nothing is shown.
class NoAdNetwork : public AdNetwork {
public:
    void Initialize(const AdUnitIds&, AdsType) override {}
    bool IsRewardedReady(AdsType) const override { return false; }
    void LoadRewarded(AdsType) override {}
    bool ShowRewarded(AdsType) override { return false; }
    bool IsInterstitialLoaded(AdsType) const override { return false; }
    void LoadInterstitial(AdsType) override {}
    bool ShowInterstitial(AdsType) override { return false; }
};
