#pragma once

#include <string>

#include "model/GameFlags.h"
#include "model/GameKeys.h"
#include "model/GamePlayState.h"

// The game's names, flags and play state in one place, plus the operations
// on them that need the services: changing scenes, the daily and achievement
// counters, the naming pass and the trial list.
//
// The names live in GameKeys, the screen and cloud flags in GameFlags and the
// play state (current level, map, table, pause and reward handshake) in
// GamePlayState; all three are inherited, so GameConstentController::TotalCoins,
// GameConstentController::isShopOpened and GameConstentController::sceneToLoad
// all work.
class GameConstentController : public GamePlayState, public GameKeys, public GameFlags {
public:
    GameConstentController() = delete;

    // Opens the shop scene on top of the current one, on its booster page
    // (true) or gem page (false), unless it is already open; the shop clears
    // isShopOpened when it closes. A second call while open changes nothing,
    // so the first call's page wins. Returns whether the shop is open (false
    // when its scene cannot be loaded, so the caller can tell the player).
    static bool LoadShop(bool isShowBoostShop);
    // The one way to change scenes: records the flag and the name in
    // isContentBundleScene and sceneToLoad, stops every tween and loads the
    // loading scene in the background, which then loads sceneToLoad.
    static void LoadScene(const std::string& sceneName, bool isAdressableScene);

    // Adds to today's counter of a daily task: only from level 10 of the
    // first map on, and only while the task is one of today's four (its
    // device flag is 1).
    static void ModifyDailyAgendaValue(TaskType dailyTaskType, int valueToADD);
    // Adds to an achievement counter; no condition.
    static void UpdateAchievementsValue(InsideGameRewardOnCompletingGoals insideGameRewardOnCompletingGoalsType,
                                        int valueToADD);

    // Records how far the player has come (furthest map, furthest table on
    // the first map and its number) for the device-or-cloud choice. The map
    // screen runs it when it is created. The play state is left as found.
    static void GiveNameToTheGameMapAndToTheRestaurant();

    // Trial list. StoreTrailValue appends (duplicates allowed) and saves the
    // list; ReadTrialValue replaces the list with the saved one when there is
    // one (the progress store calls it after loading); a damaged saved list
    // is logged and leaves the list as it was.
    static void StoreTrailValue(const std::string& keyValue);
    static void ReadTrialValue();
    static bool InTrialRelease(const std::string& key);
    static void ResetTrailUpgradeSettings();

    // Puts the play state and every flag above back to process-start values
    // and empties the trial list (tests).
    static void ResetForTests();
};
