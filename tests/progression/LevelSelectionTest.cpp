/*
 * Drives the level list of one restaurant table in three stages: saved progress, a build of the
 * list, then a claim or a play. A test writes finished sub-levels and keys through
 * GameBusinessModel, calls VisualizeTableLevelsData and reads the returned view. The build also
 * leaves the highlighted level in the selection object, and StartGamePlayLevels, which is given
 * only a scene name, plays from it, so the list has to be built first. Levels are compared by
 * address, so a table must stay alive and unmoved while a selection uses it. Details and
 * RecommendedBoosters are static and are checked without a list.
 */
#include "progression/LevelSelection.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "boosters/GameBoosterController.h"
#include "engine/platform/DevicePreferences.h"
#include "level/LevelLibrary.h"
#include "progression/LevelSelectionFixture.h"
#include "world/GameTestWorld.h"

namespace {

using GCC = GameConstentController;
using GBM = GameBusinessModel;
using progressiontest::MakeTable;
using Claim = LevelSelection::GiftClaim;
using Play = LevelSelection::PlayCheck;

// Fifteen levels are enough for gift steps at 5, 10 and 15 keys. The selection keeps pointers into
// the table, so the table is declared first and therefore destroyed after it.
class LevelListTest : public progressiontest::LevelSelectionTest {
protected:
    RestLevels table = MakeTable(1, 15);
    LevelSelection selection;
};

// Adds up the stock of all booster kinds, so a test can see that a gift added exactly one booster
// without knowing which index was drawn.
int BoosterStock() {
    int total = 0;
    for (int i = 0; i < GameBoosterController::kBoosterCount; ++i) total += GameBoosterController::Stock(i);
    return total;
}

// ---------------------------------------------------------------------------
// The list.

TEST_F(LevelListTest, ANewTableShowsFiveLevelsAndTheBoxForFiveKeys) {
    // Nothing is saved yet, so the player holds 0 keys and only the first block of five out of
    // fifteen levels is shown.
    const LevelListView view = selection.VisualizeTableLevelsData(table, 1);
    ASSERT_EQ(view.buttons.size(), 5u);
    EXPECT_TRUE(view.gift.shown);
    EXPECT_EQ(view.gift.stepText, "/5");
    EXPECT_EQ(view.gift.tableKeys, 0);
    EXPECT_EQ(view.gift.rowOfButton, 5);  // beside the fifth button
    EXPECT_FALSE(view.gift.claimButtonShown);
    EXPECT_TRUE(view.gift.progressBarShown);

    const LevelButtonView& first = view.buttons[0];
    EXPECT_EQ(first.icon, LevelButtonView::firstSubLevel);
    EXPECT_FALSE(first.levelLocked);
    EXPECT_TRUE(first.keyShown);
    EXPECT_TRUE(first.levelNumberShown);
    EXPECT_EQ(first.stars, 0);
    // The button points at the sub-level inside the table, not at a copy, which is why addresses
    // are compared here.
    EXPECT_EQ(first.currentSubLevelActive, &table.levels[0].subLevels[0]);
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(view.buttons[i].icon, LevelButtonView::locked);
        EXPECT_TRUE(view.buttons[i].levelLocked);
        EXPECT_FALSE(view.buttons[i].keyShown);
        // On the furthest table opened, locked levels show no number.
        EXPECT_FALSE(view.buttons[i].levelNumberShown);
    }
    // Level positions in the view count from 0, while levelNo in the table counts from 1: 0 here
    // is level 1.
    EXPECT_EQ(view.openedLevel, 0);
    EXPECT_EQ(view.highlightedLevel, 0);
    EXPECT_EQ(selection.highlightedSubLevel, &table.levels[0].subLevels[0]);
    // Building the list already sets CurrentLevel, before play is pressed.
    EXPECT_EQ(GCC::CurrentLevel, &table.levels[0].subLevels[0]);
    EXPECT_EQ(view.scrollRow, 0);
    // The build stores the table number under "mm"; the fallback of 0 would show up here if
    // nothing had been written.
    EXPECT_EQ(engine::DevicePreferences::GetInt("mm", 0), 1);
}

TEST_F(LevelListTest, EveryLevelAfterTheFirstNeverStartedOneIsLockedUnlessFullyDone) {
    Complete(table, 1);
    // Level 2 is left untouched on purpose. It becomes the first level never started, and the
    // levels behind it are judged by whether all three sub-levels are done.
    Complete(table, 3, 1, 2);  // two of three, after a level never started
    Complete(table, 4);        // all three
    GBM::TableKey(1);
    const LevelListView view = selection.VisualizeTableLevelsData(table, 1);
    ASSERT_EQ(view.buttons.size(), 5u);
    EXPECT_TRUE(view.buttons[0].allLevelCompleted);
    EXPECT_EQ(view.buttons[0].stars, 3);
    EXPECT_EQ(view.buttons[0].icon, LevelButtonView::laterSubLevel);
    EXPECT_FALSE(view.buttons[0].keyShown);
    EXPECT_EQ(view.buttons[1].icon, LevelButtonView::firstSubLevel);
    EXPECT_FALSE(view.buttons[1].levelLocked);
    // Level 3 has progress but lies behind level 2, so it is locked; its counter still reports the
    // two finished sub-levels. Level 4 is complete and stays open in the same position.
    EXPECT_TRUE(view.buttons[2].levelLocked);
    EXPECT_EQ(view.buttons[2].icon, LevelButtonView::locked);
    EXPECT_EQ(view.buttons[2].subLevelCompleteCounter, 2);
    EXPECT_TRUE(view.buttons[3].allLevelCompleted);
    EXPECT_FALSE(view.buttons[3].levelLocked);
    EXPECT_TRUE(view.buttons[4].levelLocked);
    EXPECT_EQ(view.openedLevel, 1);
    EXPECT_EQ(view.highlightedLevel, 1);
}

TEST_F(LevelListTest, ALevelHalfWayShowsItsStarsAndOpensItsNextSubLevel) {
    Complete(table, 1, 1, 1);
    const LevelListView view = selection.VisualizeTableLevelsData(table, 1);
    EXPECT_EQ(view.buttons[0].stars, 1);
    // One sub-level is done, so the button moves on to number 2. The key is still shown because
    // only the third sub-level grants it.
    EXPECT_EQ(view.buttons[0].subLevelNo, 2);
    EXPECT_EQ(view.buttons[0].icon, LevelButtonView::laterSubLevel);
    EXPECT_TRUE(view.buttons[0].keyShown);
    // Level 2 is the first never started: it is the level opened; the panel
    // shows the level with the key still to win, clicked after it.
    EXPECT_EQ(view.openedLevel, 1);
    EXPECT_EQ(view.keyLevel, 0);
    EXPECT_EQ(view.highlightedLevel, 1);
    EXPECT_EQ(selection.highlightedSubLevel, &table.levels[1].subLevels[0]);
}

TEST_F(LevelListTest, LockedLevelsShowTheirNumberOnTablesBeforeTheFurthestOpened) {
    // With 2 stored as the furthest table, table 1 counts as an earlier one, and that alone
    // changes how its locked levels look.
    engine::DevicePreferences::SetInt("mm", 2);
    const LevelListView view = selection.VisualizeTableLevelsData(table, 1);
    EXPECT_TRUE(view.buttons[3].levelLocked);
    EXPECT_TRUE(view.buttons[3].levelNumberShown);
    EXPECT_EQ(engine::DevicePreferences::GetInt("mm", 0), 2);  // never lowered
}

TEST_F(LevelListTest, AShortTableShowsAllItsLevelsAndNoGiftBox) {
    // Four levels cannot reach the first gift step of five, so there is no step to show a box for.
    const RestLevels shortTable = MakeTable(1, 4);
    const LevelListView view = selection.VisualizeTableLevelsData(shortTable, 1);
    EXPECT_EQ(view.buttons.size(), 4u);
    EXPECT_FALSE(view.gift.shown);
}

TEST_F(LevelListTest, AFinishedTableWithItsLastGiftClaimedShowsEveryLevelAndNoBox) {
    Won(table, 15);
    // Only the flag for 15 keys is set; those for 5 and 10 stay unset. The list still shows all
    // fifteen levels, so the last step alone decides that the table is finished.
    GBM::IsGiftRewardClaimed(15, true);
    const LevelListView view = selection.VisualizeTableLevelsData(table, 1);
    EXPECT_EQ(view.buttons.size(), 15u);
    EXPECT_FALSE(view.gift.shown);
    EXPECT_TRUE(view.buttons[14].allLevelCompleted);
    // Nothing is left to play: no level is offered.
    EXPECT_EQ(view.highlightedLevel, -1);
    // With a highlighted level of -1 there is no sub-level to start, and play has to answer with
    // nothing instead of loading a scene.
    EXPECT_EQ(selection.StartGamePlayLevels("BreakFastRes").result, Play::Result::nothing);
}

TEST_F(LevelListTest, AtAGiftStepTheListScrollsToTheBox) {
    Won(table, 5);
    const LevelListView view = selection.VisualizeTableLevelsData(table, 1);
    EXPECT_EQ(view.buttons.size(), 5u);
    EXPECT_TRUE(view.gift.claimButtonShown);
    EXPECT_FALSE(view.gift.progressBarShown);
    // Integer division: five keys give row 1.
    EXPECT_EQ(view.scrollRow, 5 / 3);
    // Every visible level is done: the next level of the table is offered.
    EXPECT_EQ(view.highlightedLevel, 5);
    EXPECT_EQ(selection.highlightedSubLevel, &table.levels[5].subLevels[0]);
}

TEST_F(LevelListTest, APendingKeyFlightHoldsTheClaimButtonBackAndFliesFromItsButton) {
    Won(table, 5);
    GCC::isAnimateKeyInLevelPanel = true;
    // The level number counts from 1 and the button from 0, so level 5 makes the key fly from
    // button 4.
    GCC::animateKeyLevelNo = 5;
    const LevelListView view = selection.VisualizeTableLevelsData(table, 1);
    EXPECT_FALSE(view.gift.claimButtonShown);
    EXPECT_EQ(view.gift.keyFlightFromButton, 4);
    // The build uses up the request, so the next build does not start the flight again.
    EXPECT_FALSE(GCC::isAnimateKeyInLevelPanel);
}

// ---------------------------------------------------------------------------
// The gift.

TEST_F(LevelListTest, ClaimingAtFiveKeysPaysOnceAndRevealsFiveMoreLevels) {
    Won(table, 5);
    selection.VisualizeTableLevelsData(table, 1);
    // Balances are noted before the claim and compared as differences, so the starting amounts do
    // not matter.
    const int coins = GBM::SoftCurrencyCoins();
    const int gems = GBM::HardCurrencyGems();
    const int boosters = BoosterStock();

    const Claim claim = selection.ClaimLevelSelectionGiftBoxReward(table);
    EXPECT_EQ(claim.result, Claim::Result::paid);
    EXPECT_EQ(claim.next, Claim::Next::rebuildList);
    EXPECT_EQ(GBM::SoftCurrencyCoins(), coins + 100);
    EXPECT_EQ(GBM::HardCurrencyGems(), gems + 5);
    EXPECT_EQ(BoosterStock(), boosters + 1);
    ASSERT_GE(claim.boosterIndex, 0);
    ASSERT_LT(claim.boosterIndex, GameBoosterController::kBoosterCount);
    // The flag's name is made of the step, the table number and the map name: 5, then 1, then
    // Hometown_Map. Changing that layout would lose the claims already saved.
    EXPECT_EQ(GBM::Get_Int_PreferenceValue("5GiftReward1Hometown_Map", 0), 1);

    // A second press before the list is rebuilt pays nothing more.
    EXPECT_EQ(selection.ClaimLevelSelectionGiftBoxReward(table).result, Claim::Result::alreadyClaimed);
    EXPECT_EQ(GBM::SoftCurrencyCoins(), coins + 100);

    const LevelListView view = selection.VisualizeTableLevelsData(table, 1);
    EXPECT_EQ(view.buttons.size(), 10u);
    EXPECT_EQ(view.gift.stepText, "/10");
    EXPECT_EQ(view.gift.rowOfButton, 10);
    // Buttons 0 to 4 were visible before, so the reveal begins at index 5, the first new one.
    EXPECT_EQ(view.gift.revealFrom, 5);
    EXPECT_FALSE(view.gift.claimButtonShown);
    // Level 6 needs five keys and has not been started, so it is the open one, and level 7 behind
    // it is locked.
    EXPECT_EQ(view.buttons[5].icon, LevelButtonView::firstSubLevel);
    EXPECT_TRUE(view.buttons[6].levelLocked);
    // The reveal runs once.
    EXPECT_EQ(selection.VisualizeTableLevelsData(table, 1).gift.revealFrom, -1);
}

TEST_F(LevelListTest, ClaimingBeforeTheStepExplainsTheBoxAndPaysNothing) {
    // Four keys are one short of the first step.
    Won(table, 4);
    selection.VisualizeTableLevelsData(table, 1);
    const int coins = GBM::SoftCurrencyCoins();
    EXPECT_EQ(selection.ClaimLevelSelectionGiftBoxReward(table).result, Claim::Result::explainPanel);
    EXPECT_EQ(GBM::SoftCurrencyCoins(), coins);
    // No claim flag may be left behind under the number of keys held either, here 4.
    EXPECT_EQ(GBM::Get_Int_PreferenceValue("4GiftReward1Hometown_Map", 0), 0);
}

TEST_F(LevelListTest, TheLastGiftOfATableOpensTheNextTableAndTheLastTablesChecksTheMap) {
    // All fifteen keys are held at once, with the gifts for 5 and 10 never claimed. The claim then
    // counts as the one for step 15, which ends the table.
    Won(table, 15);
    selection.VisualizeTableLevelsData(table, 1);
    Claim claim = selection.ClaimLevelSelectionGiftBoxReward(table);
    EXPECT_EQ(claim.result, Claim::Result::paid);
    EXPECT_EQ(claim.next, Claim::Next::newTablePopup);
    EXPECT_EQ(claim.nextTableNo, 2);

    const RestLevels seafood = MakeTable(4, 10);
    // TableKey is given only a count, so the current table has to be switched to 4 before Won
    // saves the ten keys.
    GCC::liveRestaurantName = 4;
    Won(seafood, 10);
    selection.VisualizeTableLevelsData(seafood, 4);
    claim = selection.ClaimLevelSelectionGiftBoxReward(seafood);
    EXPECT_EQ(claim.result, Claim::Result::paid);
    // Table 4 has no successor on this map, so its last claim leads to the map check and not to a
    // new table.
    EXPECT_EQ(claim.next, Claim::Next::mapCompletionCheck);
}

TEST_F(LevelListTest, ThePreviousTablesGiftIsPaidAtOnceWhenAsked) {
    Won(table, 15);
    // The flag is a one-time request: the build turns it into claimNow and clears it, so a later
    // build does not ask for the gift again.
    selection.isNeedtoClaimLastGiftFormPreviousTable = true;
    const LevelListView view = selection.VisualizeTableLevelsData(table, 1);
    EXPECT_TRUE(view.gift.claimNow);
    EXPECT_FALSE(selection.isNeedtoClaimLastGiftFormPreviousTable);
}

// ---------------------------------------------------------------------------
// Playing.

TEST_F(LevelListTest, PlayWithTooFewKeysAsksForKeys) {
    Complete(table, 1);
    Complete(table, 2);
    Complete(table, 3, 1, 2);
    // Only one key is saved although two levels are complete, which keeps the player below the
    // three keys that level 4 needs.
    GBM::TableKey(1);
    const LevelListView view = selection.VisualizeTableLevelsData(table, 1);
    // Level 3 has its key to win, level 4 is the first never started; the
    // panel shows the last one clicked, level 4, which needs 3 keys.
    EXPECT_EQ(view.keyLevel, 2);
    EXPECT_EQ(view.openedLevel, 3);
    ASSERT_EQ(selection.highlightedLevel, &table.levels[3]);
    const Play play = selection.StartGamePlayLevels("BreakFastRes");
    EXPECT_EQ(play.result, Play::Result::keyPopup);
    EXPECT_EQ(play.keysHeld, "1");
    EXPECT_EQ(play.keysNeeded, "/3");
    // A refused play must leave the scene to load untouched.
    EXPECT_NE(GCC::sceneToLoad, "BreakFastRes");
}

TEST_F(LevelListTest, PlayWithNoLifeOpensTheEnergyPopupAndSpendsNothing) {
    // Level 1 needs no keys, so the key check passes and the missing life alone decides the
    // result.
    GBM::Lives(0);
    selection.VisualizeTableLevelsData(table, 1);
    EXPECT_EQ(selection.StartGamePlayLevels("BreakFastRes").result, Play::Result::energyPopup);
    EXPECT_EQ(GBM::Lives(), 0);
    EXPECT_NE(GCC::sceneToLoad, "BreakFastRes");

    // The same selection is pressed again without a rebuild. Infinite energy lets it through, and
    // the count stays at 0 instead of going negative.
    GBM::InfiniteEnergyActivated(true);
    EXPECT_EQ(selection.StartGamePlayLevels("BreakFastRes").result, Play::Result::play);
    EXPECT_EQ(GBM::Lives(), 0);
}

TEST_F(LevelListTest, PlayLoadsTheTableWithTheHighlightedSubLevel) {
    Complete(table, 1, 1, 1);
    Complete(table, 2);
    // Level 3 needs two keys and is the first never started, so both the highlight and the key
    // check settle on it.
    GBM::TableKey(2);
    selection.VisualizeTableLevelsData(table, 1);
    ASSERT_EQ(selection.highlightedSubLevel, &table.levels[2].subLevels[0]);
    // The build has already set CurrentLevel. Clearing it proves that the play call sets it again
    // by itself.
    GCC::CurrentLevel = nullptr;
    EXPECT_EQ(selection.StartGamePlayLevels("BreakFastRes").result, Play::Result::play);
    EXPECT_EQ(GCC::sceneToLoad, "BreakFastRes");
    EXPECT_EQ(GCC::CurrentLevel, &table.levels[2].subLevels[0]);
    EXPECT_EQ(GBM::Lives(), 5);
}

// ---------------------------------------------------------------------------
// The detail panel.

TEST_F(LevelListTest, DetailsShowTitleTargetsStarsAndTheKeySlot) {
    SubLevels& third = table.levels[2].subLevels[2];
    // Coins are set to zero so that the thumbs-up target of 12 is the one shown, and the zero time
    // switches the limit icon from 0 to 1.
    third.coins = 0;
    third.thumbsUp = 12;
    third.sideTarget = 2;
    third.levelTime = 0.0f;
    const LevelDetailsView details = LevelSelection::Details(table.levels[2], third, 1);
    EXPECT_EQ(details.titlePhrase, "Level");
    EXPECT_EQ(details.titleNumbers, "3-3");
    EXPECT_EQ(details.targetIcon, 2);
    EXPECT_EQ(details.targetValue, 12);
    // The side target counts from 1 and its icon from 0, so target 2 shows icon 1, and -1 stands
    // for no side target.
    EXPECT_EQ(details.sideTargetIcon, 1);
    EXPECT_EQ(details.limitIcon, 1);
    // No sub-level is saved as done at this point, so the two stars come from looking at sub-level
    // 3, not from progress.
    EXPECT_EQ(details.stars, 2);
    EXPECT_EQ(details.keyOnStar, 3);
    EXPECT_FLOAT_EQ(details.starFill, 0.5f);

    const LevelDetailsView first = LevelSelection::Details(table.levels[0], table.levels[0].subLevels[0], 1);
    EXPECT_EQ(first.targetIcon, 0);
    EXPECT_EQ(first.targetValue, 40);
    EXPECT_EQ(first.sideTargetIcon, -1);
    EXPECT_EQ(first.limitIcon, 0);
    EXPECT_EQ(first.stars, 0);
    EXPECT_FLOAT_EQ(first.starFill, 0.0f);

    // Once the third sub-level is done its key is won, and the slot goes from 3 to 0.
    Complete(table, 1);
    EXPECT_EQ(LevelSelection::Details(table.levels[0], table.levels[0].subLevels[2], 1).keyOnStar, 0);
}

// One row of the table below: the kind of target, the side target, the level number on the first
// map, and the boosters expected.
struct BoosterCase {
    const char* name;
    bool coinsTarget;
    int sideTarget;
    int firstMapLevel;
    std::array<bool, 5> shown;  // instant cook, no burn, combo extender, auto serve, double coins
};
// GoogleTest finds this overload by argument lookup and prints the case name on failure instead of
// raw bytes.
void PrintTo(const BoosterCase& c, std::ostream* os) { *os << c.name; }

class RecommendedBoosterTest : public testsupport::GameTestWorld, public ::testing::WithParamInterface<BoosterCase> {};

TEST_P(RecommendedBoosterTest, FollowTheTargetAndTheFirstMapLevel) {
    SubLevels sub;
    // Exactly one of the two targets is above zero, so the case decides which branch is taken.
    sub.coins = GetParam().coinsTarget ? 50 : 0;
    sub.dishes = GetParam().coinsTarget ? 0 : 8;
    sub.sideTarget = GetParam().sideTarget;
    EXPECT_EQ(LevelSelection::RecommendedBoosters(sub, GetParam().firstMapLevel), GetParam().shown);
}

// Several limits are tested from both sides: 9 and 10 for no burn, 27 and 28 for instant cook, 41
// and 42 for auto serve. In the last row level 50 is past both dish limits, yet side target 1
// leaves only no burn. Case names become part of the test names, so they must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Details, RecommendedBoosterTest,
    ::testing::Values(BoosterCase{"CoinsEarly", true, 0, 5, {false, false, false, false, false}},
                      BoosterCase{"CoinsDoubleFrom38", true, 0, 38, {false, false, true, false, true}},
                      BoosterCase{"CoinsComboFrom33", true, 0, 33, {false, false, true, false, false}},
                      BoosterCase{"CoinsNoBurnFrom10", true, 1, 10, {false, true, false, false, false}},
                      BoosterCase{"CoinsNoBurnBelow10", true, 1, 9, {false, false, false, false, false}},
                      BoosterCase{"DishesInstantCookAt28", false, 0, 28, {true, false, false, false, false}},
                      BoosterCase{"DishesNoInstantCookAt27", false, 0, 27, {false, false, false, false, false}},
                      BoosterCase{"DishesAutoServeAt42", false, 0, 42, {true, false, false, true, false}},
                      BoosterCase{"DishesNoAutoServeAt41", false, 0, 41, {true, false, false, false, false}},
                      BoosterCase{"DishesNoBurnTarget", false, 1, 50, {false, true, false, false, false}}),
    [](const ::testing::TestParamInfo<BoosterCase>& info) { return info.param.name; });

}  // namespace

namespace {

// The breakfast house's own file, as the map will show it.
TEST_F(LevelListTest, TheShippedBreakfastHouseOpensInBlocksOfFive) {
    const RestLevels* breakfast = LevelLibrary::Instance().Levels("BreakFastRes");
    ASSERT_NE(breakfast, nullptr);
    // The steps checked below assume full blocks of five, so a file with another number of levels
    // stops the test here.
    ASSERT_EQ(breakfast->levels.size() % 5, 0u);
    LevelListView view = selection.VisualizeTableLevelsData(*breakfast, 1);
    EXPECT_EQ(view.buttons.size(), 5u);
    EXPECT_EQ(view.gift.stepText, "/5");

    // Winning every sub-level of the first five levels brings five keys.
    int keys = 0;
    // Keys are counted from the file's own haveKey flags and not assumed, so a level without a
    // key, or with two, is noticed before the gift is tried.
    for (int l = 0; l < 5; ++l) {
        for (const SubLevels& sub : breakfast->levels[l].subLevels) {
            GBM::SetLevelCompleteState(sub);
            keys += sub.haveKey ? 1 : 0;
        }
    }
    ASSERT_EQ(keys, 5);
    GBM::TableKey(keys);
    view = selection.VisualizeTableLevelsData(*breakfast, 1);
    EXPECT_TRUE(view.gift.claimButtonShown);
    ASSERT_EQ(selection.ClaimLevelSelectionGiftBoxReward(*breakfast).result, Claim::Result::paid);
    view = selection.VisualizeTableLevelsData(*breakfast, 1);
    EXPECT_EQ(view.buttons.size(), 10u);
    EXPECT_EQ(view.gift.stepText, "/10");
    // After the claim the highlight is level 6 at index 5, and the five keys just won are enough
    // to play it.
    ASSERT_EQ(selection.highlightedLevel, &breakfast->levels[5]);
    EXPECT_EQ(selection.StartGamePlayLevels("BreakFastRes").result, Play::Result::play);
}

}  // namespace
