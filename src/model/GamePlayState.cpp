/*
 * Writes the starting values back into the shared static play state one by one, repeating the
 * header's initializers, so a field added there needs a line here too.
 */
#include "model/GamePlayState.h"

void GamePlayState::ResetForTests() {
    // Only the pointer is cleared; the sub-level it pointed to is left alone.
    CurrentLevel = nullptr;
    aciveLevelNumber = 0;
    currentSubLevelNo = 0;
    liveRestaurantName = 0;
    liveMapName = "Hometown_Map";
    isEventMapPlayed = false;
    CurrentActiveEventName = "EventMap";
    levlEventPass = false;
    animateKeyLevelNo = 0;
    isAnimateKeyInLevelPanel = false;
    gamePaused = false;
    isLvlEnd = false;
    fireProofSideTargetActive = false;
    ChanceoErnMoreCoinsBosterSideTargetActive = false;
    dontTreshItemIfSideIsActive = false;
    currentActiveReward = RewardType::GiveFreeEnergy;
    rewardSet = false;
    doubleRewardClaim = false;
    isLoadingSceneOpenFromGamePlay = false;
    sceneToLoad = "MainMenu";
    restGuidnessCompleted = false;
    cupCakeCustomerBarPos_x = 0.0f;
    cupCakeCustomerBarPos_y = 0.0f;
    cupCakeCustomerBarPos_z = 0.0f;
}
