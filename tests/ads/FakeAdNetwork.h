#pragma once
// A network layer for tests that IS connected: each network's rewarded ad and
// interstitial can be made ready, and every call the façade makes is counted.
// It pays nothing by itself: a test posts the payout, as a real network does
// when the player has watched the ad to the end.
#include <map>
#include <vector>

#include "ads/AdNetwork.h"

namespace adstest {

class FakeAdNetwork : public AdNetwork {
public:
    struct Calls {
        int initialize = 0;
        int loadRewarded = 0;
        int showRewarded = 0;
        int loadInterstitial = 0;
        int showInterstitial = 0;
        std::vector<AdsType> shownOn;
        AdsType initializedFor = AdsType::admobAds;
        AdUnitIds units;
    };

    // Everything is shared with the test, which keeps the pointer while the
    // façade owns the network.
    explicit FakeAdNetwork(Calls* calls) : calls_(calls) {}

    std::map<AdsType, bool> rewardedReady;
    std::map<AdsType, bool> interstitialReady;

    void Initialize(const AdUnitIds& units, AdsType adsType) override {
        ++calls_->initialize;
        calls_->units = units;
        calls_->initializedFor = adsType;
    }
    bool IsRewardedReady(AdsType adsType) const override { return Get(rewardedReady, adsType); }
    void LoadRewarded(AdsType) override { ++calls_->loadRewarded; }
    bool ShowRewarded(AdsType adsType) override {
        if (!Get(rewardedReady, adsType)) return false;
        ++calls_->showRewarded;
        calls_->shownOn.push_back(adsType);
        rewardedReady[adsType] = false;  // one ad, one show
        return true;
    }
    bool IsInterstitialLoaded(AdsType adsType) const override { return Get(interstitialReady, adsType); }
    void LoadInterstitial(AdsType) override { ++calls_->loadInterstitial; }
    bool ShowInterstitial(AdsType adsType) override {
        if (!Get(interstitialReady, adsType)) return false;
        ++calls_->showInterstitial;
        calls_->shownOn.push_back(adsType);
        interstitialReady[adsType] = false;
        return true;
    }

private:
    static bool Get(const std::map<AdsType, bool>& flags, AdsType adsType) {
        auto it = flags.find(adsType);
        return it != flags.end() && it->second;
    }
    Calls* calls_;
};

}  // namespace adstest
