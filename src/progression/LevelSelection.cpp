/*
 * Works out from stored progress what a table's level list, gift box and detail panel show, and
 * settles the gift claim and the play button. VisualizeTableLevelsData comes first: it gets the
 * visible count, builds the buttons in order and highlights a level through Click, which
 * StartGamePlayLevels later reads. The build also leaves valueX5 for the claim to compare with,
 * and a paid claim sets giftBoxRewardClaimed for the next build to reveal buttons. The highlighted
 * pointers point into the caller's level data, which has to outlive them.
 */
#include "progression/LevelSelection.h"

#include <algorithm>

#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "events/GameEventController.h"
#include "progression/LevelGiftSteps.h"

namespace {

using GBM = GameBusinessModel;
using GCC = GameConstentController;

constexpr int32_t kButtonsPerRow = 3;
// Booster markers of the detail panel.
constexpr int kInstantCook = 0;
constexpr int kNoBurn = 1;
constexpr int kComboExtender = 2;
constexpr int kAutoServe = 3;
constexpr int kDoubleCoins = 4;
// A value of SubLevels::sideTarget, not a booster marker, though it equals kNoBurn.
constexpr int kNoBurnSideTarget = 1;

bool Completed(const SubLevels& subLevel) { return GBM::GetLevelCompleteState(subLevel); }

bool KeyStillToWin(const Level& level) {
    return std::any_of(level.subLevels.begin(), level.subLevels.end(),
                       [](const SubLevels& s) { return s.haveKey && !Completed(s); });
}

}  // namespace

// ---- one button ----

LevelButtonView LevelSelection::ActivateLevelAndSetUI(const Level& level, int32_t levelNumber, bool& afterNeverStarted,
                                                      bool hideLockedNumbers) {
    LevelButtonView button;
    button.levelNumber = levelNumber;
    const auto& subs = level.subLevels;
    // The code below reads the first and last sub-level, so an empty level has to leave here.
    if (subs.empty()) {
        engine::Log::Write("LevelSelection: level " + std::to_string(levelNumber) + " has no sub-level; it stays locked");
        return button;
    }
    for (const SubLevels& sub : subs) button.subLevelCompleteCounter += Completed(sub) ? 1 : 0;

    // Index of the first sub-level not completed. It stays -1 when all are completed, and also
    // when an earlier level was never started, since the search is then skipped.
    int found = -1;
    if (!afterNeverStarted) {
        for (size_t i = 0; i < subs.size(); ++i) {
            // Looked at only while the list flag is clear, so a level locked behind a
            // never-started one shows no key even if it has one to win.
            if (!button.keyShown && KeyStillToWin(level)) button.keyShown = true;
            if (Completed(subs[i])) continue;
            found = static_cast<int>(i);
            // The first level never started: every level after it is locked.
            if (button.subLevelCompleteCounter == 0) afterNeverStarted = true;
            break;
        }
    }
    const bool complete = button.subLevelCompleteCounter == static_cast<int32_t>(subs.size());
    // With three sub-levels and only the first completed, found is 1: the button opens sub-level 2
    // with the later icon and one star.
    if (found >= 0) {
        button.levelLocked = false;
        button.subLevelNo = found + 1;
        button.currentSubLevelActive = &subs[static_cast<size_t>(found)];
        button.icon = found == 0 ? LevelButtonView::firstSubLevel : LevelButtonView::laterSubLevel;
        if (Completed(subs[0])) button.stars = found;
    } else if (!complete) {
        // Reached only behind a never-started level, with something here still to play.
        button.levelLocked = true;
        button.subLevelNo = 1;
        button.currentSubLevelActive = &subs[0];
        button.icon = LevelButtonView::locked;
    }
    button.levelNumberShown = !(button.levelLocked && !complete && hideLockedNumbers);
    // Completion overrides the list flag, so a finished level stays unlocked with all its stars
    // even behind a never-started one.
    if (complete) {
        button.allLevelCompleted = true;
        button.levelLocked = false;
        button.keyShown = false;
        button.subLevelNo = static_cast<int32_t>(subs.size());
        button.currentSubLevelActive = &subs.back();
        button.icon = LevelButtonView::laterSubLevel;
        button.stars = static_cast<int32_t>(subs.size());
        button.levelNumberShown = true;
    }
    return button;
}

// ---- the gift box and the visible levels ----

GiftBoxView LevelSelection::CurrentVisibleLevels(const RestLevels& levels, int32_t& visible) {
    GiftBoxView gift;
    restLevels = static_cast<int32_t>(levels.levels.size());
    const int32_t keys = GBM::TableKey();
    gift.tableKeys = keys;
    visible = restLevels;
    // The gift for the table's last key is already taken: no box, and every level shows.
    if (keys == restLevels && GBM::IsGiftRewardClaimed(keys)) return gift;
    if (restLevels < LevelGiftSteps::kStep) return gift;

    for (int32_t k = 1; k <= restLevels / LevelGiftSteps::kStep; ++k) {
        valueX5 = LevelGiftSteps::kStep * k;
        // Stops at the first step not below the keys: 7 keys in a table of 20 levels give step 10
        // and ten visible levels.
        if (valueX5 < keys) continue;
        gift.shown = true;
        gift.progressBarShown = true;
        if (keys == valueX5) {
            // With 5 keys and that gift taken, the box moves on to step 10 and ten levels show.
            // Right after the payout the buttons from index 5 grow in; clearing the flag makes
            // that happen once.
            if (GBM::IsGiftRewardClaimed(valueX5)) {
                if (giftBoxRewardClaimed) {
                    gift.revealFrom = valueX5;
                    giftBoxRewardClaimed = false;
                }
                valueX5 += LevelGiftSteps::kStep;
            } else if (!GCC::isAnimateKeyInLevelPanel) {
                // Offered only when no key flight is due. A build with a flight keeps the progress
                // bar, and the flag cleared below lets a later build offer the claim.
                gift.claimButtonShown = true;
                gift.progressBarShown = false;
                if (isNeedtoClaimLastGiftFormPreviousTable) {
                    isNeedtoClaimLastGiftFormPreviousTable = false;
                    gift.claimNow = true;
                }
            }
        } else if (giftBoxRewardClaimed) {
            gift.revealFrom = 0;
            giftBoxRewardClaimed = false;
        }
        gift.valueX5 = valueX5;
        gift.stepText = "/" + std::to_string(valueX5);
        gift.rowOfButton = valueX5;
        if (GCC::isAnimateKeyInLevelPanel) {
            // The level number counts from 1 and the button index from 0. The flag is cleared so
            // that the flight is shown by one build only.
            gift.keyFlightFromButton = GCC::animateKeyLevelNo - 1;
            GCC::isAnimateKeyInLevelPanel = false;
        }
        // A claimed step can move valueX5 past the table's end: 12 levels with gift 10 taken give
        // step 15, but only 12 buttons exist.
        visible = std::min(valueX5, restLevels);
        return gift;
    }
    // Reached when the keys are past the last full step, such as 11 keys in a table of 12 levels:
    // no box, and all levels show.
    return gift;
}

// ---- the list ----

void LevelSelection::Click(const LevelButtonView& button, const Level& level, LevelListView& view, int32_t index) {
    // A click on a locked level changes nothing, and one on a completed level only shows its
    // panel; in both cases the earlier highlight stays.
    if (button.levelLocked) return;
    if (button.allLevelCompleted) {
        view.completedPanelShown = true;
        return;
    }
    view.completedPanelShown = false;
    view.highlightedLevel = index;
    highlightedLevel = &level;
    highlightedSubLevel = button.currentSubLevelActive;
    GCC::CurrentLevel = button.currentSubLevelActive;
}

LevelListView LevelSelection::VisualizeTableLevelsData(const RestLevels& levels, int tableNo) {
    currentTableNo = tableNo;
    GCC::liveRestaurantName = tableNo;
    int highest = engine::DevicePreferences::GetInt(GCC::HighestOpenedTablePrefKey, 0);
    if (highest < tableNo) {
        engine::DevicePreferences::SetInt(GCC::HighestOpenedTablePrefKey, tableNo);
        highest = tableNo;
    }
    // Cleared so that a build which highlights nothing leaves the play button without a level,
    // rather than with one from the previous table.
    highlightedLevel = nullptr;
    highlightedSubLevel = nullptr;

    LevelListView view;
    int32_t visible = 0;
    view.gift = CurrentVisibleLevels(levels, visible);
    bool afterNeverStarted = false;
    for (int32_t c = 0; c < visible; ++c) {
        const Level& level = levels.levels[static_cast<size_t>(c)];
        // Has to run in list order, because afterNeverStarted passes from each level to the next.
        // Locked numbers are hidden only in the highest table opened.
        view.buttons.push_back(ActivateLevelAndSetUI(level, c + 1, afterNeverStarted, tableNo == highest));
        const LevelButtonView& button = view.buttons.back();
        if (button.subLevelNo == 1 && view.openedLevel < 0) {
            view.openedLevel = c;
            Click(button, level, view, c);
        }
        // This check and the one above can each move the highlight, so the one that matches later
        // in the list wins.
        if (button.keyShown && view.keyLevel < 0) {
            view.keyLevel = c;
            Click(button, level, view, c);
        }
    }
    if (view.openedLevel < 0 && view.keyLevel < 0) {
        // Every visible level is done or under way without a key: open the
        // first level of the table with something left to play.
        for (size_t i = 0; i < levels.levels.size(); ++i) {
            const Level& level = levels.levels[i];
            // An empty level counts as finished here, so it is passed over.
            if (std::all_of(level.subLevels.begin(), level.subLevels.end(), Completed)) continue;
            // A clear flag keeps this level from being locked by the ones before it. The level may
            // lie beyond the visible buttons.
            bool fresh = false;
            const LevelButtonView button = ActivateLevelAndSetUI(level, static_cast<int32_t>(i) + 1, fresh, false);
            view.openedLevel = static_cast<int32_t>(i);
            Click(button, level, view, view.openedLevel);
            break;
        }
    }
    // valueX5 can be left from an earlier build when no box shows, so gift.shown is tested first.
    // A claimed step has already moved on and does not match.
    const bool onGiftStep = view.gift.shown && GBM::TableKey() == valueX5;
    const int32_t target = onGiftStep ? valueX5 : std::max(view.highlightedLevel, 0);
    // Step 5 scrolls to row 1 and highlighted index 7 to row 2; with no highlight the list stays
    // at row 0.
    view.scrollRow = target / kButtonsPerRow;
    return view;
}

// ---- the gift ----

LevelSelection::GiftClaim LevelSelection::ClaimLevelSelectionGiftBoxReward(const RestLevels& levels) {
    GiftClaim claim;
    const int32_t keys = GBM::TableKey();
    const int32_t levelCount = static_cast<int32_t>(levels.levels.size());
    // Keys between steps, such as 7, leave the default result, which explains the gift instead of
    // paying it.
    if (keys < valueX5 || !LevelGiftSteps::IsGiftStep(keys, levelCount)) return claim;
    // A second press before the list is rebuilt pays nothing.
    if (GBM::IsGiftRewardClaimed(keys)) {
        claim.result = GiftClaim::Result::alreadyClaimed;
        return claim;
    }
    GBM::IsGiftRewardClaimed(keys, true);
    GBM::SoftCurrencyCoins(kGiftCoins);
    GBM::HardCurrencyGems(kGiftGems);
    claim.boosterIndex = engine::Random::Range(0, GameBoosterController::kBoosterCount);
    GameBoosterController::AddStock(claim.boosterIndex, 1);
    GameEventController::InvokeUpdateGameEconomyUIState();
    // Comes after the coins, gems and booster are added, so listeners read the new totals.
    giftBoxRewardClaimed = true;
    claim.result = GiftClaim::Result::paid;
    constexpr int kLastTable = 4;
    // The gift at the table's last level leads on to the next table for tables 1 to 3, and to the
    // map completion check for table 4.
    if (keys == levelCount && currentTableNo < kLastTable) {
        claim.next = GiftClaim::Next::newTablePopup;
        claim.nextTableNo = currentTableNo + 1;
    } else if (keys == levelCount) {
        claim.next = GiftClaim::Next::mapCompletionCheck;
    }
    return claim;
}

// ---- the detail panel ----

std::array<bool, 5> LevelSelection::RecommendedBoosters(const SubLevels& subLevel, int32_t firstMapLevel) {
    std::array<bool, 5> shown{};
    const int32_t L = firstMapLevel;
    const bool noBurnTarget = subLevel.sideTarget == kNoBurnSideTarget;
    // A coins target can get double coins together with one more booster. With a no-burn side
    // target that is no burn or nothing; combo extender does not take its place while it is
    // locked.
    if (subLevel.coins > 0) {
        if (L >= GCC::doubleCoinBoostUnlockLevel) shown[kDoubleCoins] = true;
        if (noBurnTarget) {
            if (L >= GCC::noBurnBoostUnlockLevel) shown[kNoBurn] = true;
        } else if (L >= GCC::comboExtenderBoostUnlockLevel) {
            shown[kComboExtender] = true;
        }
        return shown;
    }
    // Without a coins target, a no-burn side target rules out instant cook and auto serve, even
    // while no burn is still locked.
    if (noBurnTarget) {
        if (L >= GCC::noBurnBoostUnlockLevel) shown[kNoBurn] = true;
        return shown;
    }
    // Strictly above the unlock levels.
    if (L > GCC::instantBoostCookUnlockLevel) shown[kInstantCook] = true;
    if (L > GCC::autoServeBoostUnlockLevel) shown[kAutoServe] = true;
    return shown;
}

LevelDetailsView LevelSelection::Details(const Level& level, const SubLevels& subLevel, int32_t firstMapLevel) {
    LevelDetailsView details;
    details.titleNumbers = std::to_string(subLevel.levelNo) + "-" + std::to_string(subLevel.subLevelNo);
    const int32_t targets[3] = {subLevel.coins, subLevel.dishes, subLevel.thumbsUp};
    // The last positive target wins: 8 dishes and 3 likes show icon 2 with value 3.
    for (int32_t i = 0; i < 3; ++i) {
        if (targets[i] <= 0) continue;
        details.targetIcon = i;
        details.targetValue = targets[i];
    }
    // Side targets 1 to 3 become icons 0 to 2; other values leave the icon hidden at -1.
    if (subLevel.sideTarget >= 1 && subLevel.sideTarget <= 3) details.sideTargetIcon = subLevel.sideTarget - 1;
    details.limitIcon = subLevel.IsTimed() ? 0 : 1;
    // Sub-level 3 shows two stars; the lower bound keeps a sub-level number of 0 from giving -1.
    details.stars = std::max(subLevel.subLevelNo - 1, 0);
    if (KeyStillToWin(level)) {
        for (size_t i = 0; i < level.subLevels.size(); ++i) {
            if (!level.subLevels[i].haveKey) continue;
            details.keyOnStar = static_cast<int32_t>(i) + 1;
            break;
        }
    }
    details.starFill = subLevel.subLevelNo == 3 ? 0.5f : 0.0f;
    details.recommendedBoosters = RecommendedBoosters(subLevel, firstMapLevel);
    return details;
}

// ---- play ----

LevelSelection::PlayCheck LevelSelection::StartGamePlayLevels(const std::string& sceneName) {
    PlayCheck check;
    if (!highlightedLevel || !highlightedSubLevel) return check;
    const int32_t keys = GBM::TableKey();
    // Keys are checked before lives, so a player short of both sees the key popup. Keys equal to
    // the requirement are enough.
    if (keys < highlightedLevel->reqKey) {
        check.result = PlayCheck::Result::keyPopup;
        check.keysHeld = std::to_string(keys);
        check.keysNeeded = "/" + std::to_string(highlightedLevel->reqKey);
        return check;
    }
    if (GBM::Lives() > 0 || GBM::InfiniteEnergyActivated()) {
        check.result = PlayCheck::Result::play;
        // Set before the scene is loaded, so the level to play is in place when loading begins.
        GCC::CurrentLevel = highlightedSubLevel;
        GCC::LoadScene(sceneName, false);
        return check;
    }
    check.result = PlayCheck::Result::energyPopup;
    return check;
}
