/*
 * Puts the shared static flags back between tests, since they outlive each one; every value must
 * match its initializer in the header, where FirstLoadingScene alone starts as true.
 */
#include "model/GameFlags.h"

void GameFlags::ResetForTests() {
    trailDataStore.clear();
    isRestDiaIsClicked = false;
    iSLockDiOpne = false;
    isFileDownloading = false;
    isCloudDataLoaded = false;
    currentIntData.clear();
    currentFloatData.clear();
    currentStringData.clear();
    FirstLoadingScene = true;
    loadingSceneActive = false;
    isContentBundleScene = false;
    IsMapTutPlay = false;
    MapRewardedPlayedOnce = false;
    ShowBoostDialogue = false;
    ShowRecommendedOffers = false;
    isShopOpened = false;
    dailyRewardClaim = false;
    cliamCloneNo = 0;
    CurrentItemModification = nullptr;
}
