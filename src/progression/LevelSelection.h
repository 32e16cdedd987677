#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/RestLevels.h"

// What one level button of a table's level list shows.
struct LevelButtonView {
    // The state icon: 0 locked, 1 first sub-level to play, 2 later
    // sub-level or completed.
    enum Icon { locked = 0, firstSubLevel = 1, laterSubLevel = 2 };

    int32_t levelNumber = 0;
    int32_t icon = locked;
    bool levelLocked = true;
    bool allLevelCompleted = false;
    // One star per completed sub-level before the one it opens.
    int32_t stars = 0;
    // A sub-level of this level still to win grants a key.
    bool keyShown = false;
    bool levelNumberShown = true;
    int32_t subLevelCompleteCounter = 0;
    // The sub-level the button opens (1 to 3) and its data.
    int32_t subLevelNo = 1;
    const SubLevels* currentSubLevelActive = nullptr;
};

// The gift box of a table's level list.
struct GiftBoxView {
    bool shown = false;
    // The key count of the gift step shown ("/" + valueX5).
    int32_t valueX5 = 0;
    std::string stepText;
    int32_t tableKeys = 0;
    // The box sits in the row of this button (index from 0).
    int32_t rowOfButton = 0;
    bool claimButtonShown = false;
    bool progressBarShown = false;
    // The gift is paid at once (the previous table's gift, on opening the next).
    bool claimNow = false;
    // After a payout: the buttons from this index grow in, five of them.
    int32_t revealFrom = -1;
    // A key just won flies from this button into the box; -1 none.
    int32_t keyFlightFromButton = -1;
};

// A table's level list as built from the stored progress.
struct LevelListView {
    std::vector<LevelButtonView> buttons;  // the visible ones
    GiftBoxView gift;
    // The level opened automatically (the first never-started one), the
    // first level with a key still to win, and the level in the detail
    // panel; -1 when none.
    int32_t openedLevel = -1;
    int32_t keyLevel = -1;
    int32_t highlightedLevel = -1;
    // The last click was on a completed level: its panel shows instead.
    bool completedPanelShown = false;
    // The list is scrolled so that this row (three buttons a row) shows.
    int32_t scrollRow = 0;
};

// What the detail panel shows for a sub-level.
struct LevelDetailsView {
    // "Level" (translated) + " " + level + "-" + sub-level.
    std::string titlePhrase = "Level";
    std::string titleNumbers;
    // Main target icon (0 coins, 1 dishes, 2 likes) and value.
    int32_t targetIcon = 0;
    int32_t targetValue = 0;
    // Side target icon 0 to 2, or -1 hidden.
    int32_t sideTargetIcon = -1;
    // Limit icon: 0 timed, 1 customer count.
    int32_t limitIcon = 0;
    int32_t stars = 0;
    // Star slot (from 1) carrying the key icon, or 0 when no key is left.
    int32_t keyOnStar = 0;
    float starFill = 0.0f;
    // Recommended boosters: 0 instant cook, 1 no burn, 2 combo extender,
    // 3 auto serve, 4 double coins.
    std::array<bool, 5> recommendedBoosters{};
};

// The level selection of one map table, without its widgets: the level
// list revealed five levels at a time, each level's state, the gift box of
// every fifth table key and its claim, the detail panel and the play check.
// Reads and writes the progress store of the current map; the table is the
// play state's current table.
class LevelSelection {
public:
    // Builds the list of table `tableNo` (1 to 4): makes it the current
    // table, records it in the device preference "mm" when it is the highest
    // opened so far, and works out every visible button and the gift box.
    // The detail panel's sub-level becomes the level to play.
    LevelListView VisualizeTableLevelsData(const RestLevels& levels, int tableNo);

    // The level state of one button, as the list shows it. `afterNeverStarted`
    // is the list's flag: set once a level with no sub-level completed has
    // been shown, after which every level not fully completed is locked.
    static LevelButtonView ActivateLevelAndSetUI(const Level& level, int32_t levelNumber, bool& afterNeverStarted,
                                                 bool hideLockedNumbers);

    // How many levels show, and the gift box (valueX5 is left at the step).
    GiftBoxView CurrentVisibleLevels(const RestLevels& levels, int32_t& visible);

    // The gift box button.
    struct GiftClaim {
        enum class Result { explainPanel, alreadyClaimed, paid };
        enum class Next { rebuildList, newTablePopup, mapCompletionCheck };
        Result result = Result::explainPanel;
        Next next = Next::rebuildList;
        int32_t boosterIndex = -1;  // the random booster granted
        int32_t nextTableNo = 0;    // newTablePopup: the table that opens
    };
    // Pays +100 coins, +5 gems and one random booster when the table's keys
    // have reached the step shown, once per step; reports what to show next.
    GiftClaim ClaimLevelSelectionGiftBoxReward(const RestLevels& levels);

    static constexpr int32_t kGiftCoins = 100;
    static constexpr int32_t kGiftGems = 5;

    // The detail panel of a sub-level of `level`.
    static LevelDetailsView Details(const Level& level, const SubLevels& subLevel, int32_t firstMapLevel);
    static std::array<bool, 5> RecommendedBoosters(const SubLevels& subLevel, int32_t firstMapLevel);

    // The play button.
    struct PlayCheck {
        enum class Result { keyPopup, play, energyPopup, nothing };
        Result result = Result::nothing;
        std::string keysHeld;    // keyPopup: TableKey
        std::string keysNeeded;  // keyPopup: "/" + reqKey
    };
    // Checks the highlighted level's keys, then the lives; a play loads
    // `sceneName` with the highlighted sub-level as the level to play. No
    // life is spent here.
    PlayCheck StartGamePlayLevels(const std::string& sceneName);

    // The highlighted choice of the last build.
    const Level* highlightedLevel = nullptr;
    const SubLevels* highlightedSubLevel = nullptr;
    // Flags kept between builds.
    bool giftBoxRewardClaimed = false;
    bool isNeedtoClaimLastGiftFormPreviousTable = false;
    int32_t valueX5 = 0;
    int32_t restLevels = 0;
    int32_t currentTableNo = 1;

private:
    void Click(const LevelButtonView& button, const Level& level, LevelListView& view, int32_t index);
};
