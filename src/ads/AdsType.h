#pragma once

// The ad network a request is meant for. Every caller in the game passes admobAds.
enum class AdsType : int {
    admobAds = 0,
    engineAds = 1,
    applovinAds = 2,
    mediationAds = 3,
};
