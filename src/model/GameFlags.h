#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

class ItemModification;

// Process-wide flags of the screens, the loading scene and the cloud
// hand-over, plus the trial list. Not play state and never saved.
// GameConstentController derives from this, so every flag is reached as
// GameConstentController::flag too.
struct GameFlags {
    GameFlags() = delete;

    // ---- trial list: upgrade-level keys raised for a trial, persisted under
    // TrailVersionKeys; lives for the process ----
    static inline std::vector<std::string> trailDataStore;

    // ---- screen, loading and cloud flags (not play state; never saved) ----
    static inline bool isRestDiaIsClicked = false;
    // The map's ready latch: set by the level carousel, cleared by the popup
    // queue and the level list.
    static inline bool iSLockDiOpne = false;
    static inline bool isFileDownloading = false;
    // Cloud hand-over: three JSON texts in the save-file payload format.
    static inline bool isCloudDataLoaded = false;
    static inline std::string currentIntData;
    static inline std::string currentFloatData;
    static inline std::string currentStringData;
    static inline bool FirstLoadingScene = true;
    static inline bool loadingSceneActive = false;
    static inline bool isContentBundleScene = false;
    static inline bool IsMapTutPlay = false;
    static inline bool MapRewardedPlayedOnce = false;
    // Which shop page LoadShop opens: boosters (true) or gems (false).
    static inline bool ShowBoostDialogue = false;
    // The shop opens on its recommended offers (the bakery, when gems run short).
    static inline bool ShowRecommendedOffers = false;
    static inline bool isShopOpened = false;
    static inline bool dailyRewardClaim = false;
    // Reward icons in flight.
    static inline int32_t cliamCloneNo = 0;
    // The kitchen item shown on the upgrade screen; empty once it is destroyed.
    static inline engine::Ref<ItemModification> CurrentItemModification;

    // Puts every flag back to its process-start value and empties the trial
    // list (tests).
    static void ResetForTests();
};
