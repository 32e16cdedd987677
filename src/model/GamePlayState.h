#pragma once

#include <string>

#include "model/RewardType.h"

struct SubLevels;

// Process-wide play state: how the map screens, the level scene and the popups
// hand over the current level, map, pause/end state, armed side targets and the
// rewarded-ad handshake. Lives for the whole process and is never saved.
// GameConstentController derives from this, so every field is reached as
// GameConstentController::field too.
struct GamePlayState {
    // The sub-level being played; set by level selection or the event table
    // before the table's scene loads. Points into the level library, which
    // keeps its levels for the whole process.
    static inline const SubLevels* CurrentLevel = nullptr;
    static inline int aciveLevelNumber = 0;
    static inline int currentSubLevelNo = 0;
    static inline int liveRestaurantName = 0;
    static inline std::string liveMapName = "Hometown_Map";
    static inline bool isEventMapPlayed = false;
    static inline std::string CurrentActiveEventName = "EventMap";
    static inline bool levlEventPass = false;
    static inline int animateKeyLevelNo = 0;
    static inline bool isAnimateKeyInLevelPanel = false;
    static inline bool gamePaused = false;
    static inline bool isLvlEnd = false;

    // Side-target watch flags: armed at level start, cleared by the station
    // that sees the breach before it raises its game event.
    static inline bool fireProofSideTargetActive = false;
    static inline bool ChanceoErnMoreCoinsBosterSideTargetActive = false;
    static inline bool dontTreshItemIfSideIsActive = false;

    // Rewarded-ad handshake: a giveRewrd handler grants only when
    // currentActiveReward is its own type and rewardSet is still false.
    static inline RewardType currentActiveReward = RewardType::GiveFreeEnergy;
    static inline bool rewardSet = false;
    static inline bool doubleRewardClaim = false;

    static inline bool isLoadingSceneOpenFromGamePlay = false;
    static inline std::string sceneToLoad = "MainMenu";
    static inline bool restGuidnessCompleted = false;

    // Where the cupcake tutorial points: the target icon of the customer it picked.
    static inline float cupCakeCustomerBarPos_x = 0.0f;
    static inline float cupCakeCustomerBarPos_y = 0.0f;
    static inline float cupCakeCustomerBarPos_z = 0.0f;

    // Puts every field back to its process-start value, so tests start clean.
    static void ResetForTests();
};
