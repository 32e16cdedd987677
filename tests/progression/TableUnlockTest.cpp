/*
 * Checks which restaurant tables of a map are open for a number of keys, and what pressing a
 * table's button does. Buttons and FurthestOpenTable are given the key total as an argument, while
 * DisplayLevelInfoFromMapButtonUI reads key counts and gift flags from the saved preferences, so
 * the press tests write those first. A press may lead to a locked popup, to the list, or to a gift
 * still due. One test follows that detour through LevelSelection and back to the map.
 */
#include "progression/TableUnlock.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/platform/Log.h"
#include "progression/LevelSelection.h"
#include "progression/LevelSelectionFixture.h"
#include "world/GameTestWorld.h"

namespace {

using GCC = GameConstentController;
using GBM = GameBusinessModel;
using Action = TableUnlock::Press::Action;

// The first map with the table sizes of its four restaurants.
TableUnlock FirstMap(std::vector<int32_t> levelCounts = {15, 30, 10, 10}) {
    // The level counts add up to the key limits used below: 15, then 45 with the next 30, then 55,
    // and 65 for the whole map.
    return TableUnlock(TableUnlock::FirstMapRequiredKeys(), std::move(levelCounts));
}

// Table positions count from 0. When no table is left to open, markerTable is -1 and the text is
// empty.
struct ButtonsCase {
    const char* name;
    int totalKeys;
    std::vector<bool> open;
    int markerTable;
    const char* markerText;
    int furthest;
};
void PrintTo(const ButtonsCase& c, std::ostream* os) { *os << c.name << " (" << c.totalKeys << " keys)"; }

class TableButtonsTest : public testsupport::GameTestWorld, public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(TableButtonsTest, TablesOpenByTheMapsKeys) {
    const ButtonsCase& c = GetParam();
    // The total is passed in directly, so these cases need no saved keys.
    const TableUnlock::MapButtons buttons = FirstMap().Buttons(c.totalKeys);
    EXPECT_EQ(buttons.open, c.open);
    EXPECT_EQ(buttons.markerTable, c.markerTable);
    EXPECT_EQ(buttons.markerText, c.markerText);
    EXPECT_EQ(FirstMap().FurthestOpenTable(c.totalKeys), c.furthest);
}

// 14 and 15 stand on either side of the first limit: a table opens as soon as its number is
// reached, and the marker moves on to the next closed table.
INSTANTIATE_TEST_SUITE_P(
    FirstMap, TableButtonsTest,
    ::testing::Values(ButtonsCase{"NewPlayer", 0, {true, false, false, false}, 1, "/15", 0},
                      ButtonsCase{"OneKeyShort", 14, {true, false, false, false}, 1, "/15", 0},
                      ButtonsCase{"BurgerShop", 15, {true, true, false, false}, 2, "/45", 1},
                      ButtonsCase{"DonutShop", 45, {true, true, true, false}, 3, "/55", 2},
                      ButtonsCase{"Seafood", 55, {true, true, true, true}, -1, "", 3},
                      ButtonsCase{"MapDone", 65, {true, true, true, true}, -1, "", 3}),
    [](const ::testing::TestParamInfo<ButtonsCase>& info) { return info.param.name; });

class TablePressTest : public progressiontest::LevelSelectionTest {
protected:
    // The map total and a table's own count are saved under separate names, and setting one does
    // not change the other, so a test has to set both where both matter.
    static void MapKeys(int keys) { GBM::Set_Int_PreferenceValue(GCC::MapKeyCountKey(), keys); }
    static void TableKeys(int tableNo, int keys) {
        GBM::Set_Int_PreferenceValue(GCC::TableKeyCountKey(tableNo, GCC::liveMapName), keys);
    }
};

TEST_F(TablePressTest, AClosedTableShowsTheKeysHeldAndNeeded) {
    MapKeys(3);
    // The button index counts from 0, so 1 is the second table, which needs 15 keys.
    const TableUnlock::Press press = FirstMap().DisplayLevelInfoFromMapButtonUI(1);
    EXPECT_EQ(press.action, Action::lockedPopup);
    EXPECT_EQ(press.requiredText, "/15");
    EXPECT_EQ(press.heldText, "3 ");
    EXPECT_EQ(FirstMap().DisplayLevelInfoFromMapButtonUI(0).action, Action::openList);
}

TEST_F(TablePressTest, AJustOpenedTableFirstPaysThePreviousTablesLastGift) {
    // The total equals the second table's limit exactly, which is how a table that has just opened
    // is recognised.
    MapKeys(15);
    TableKeys(1, 15);
    TableUnlock::Press press = FirstMap().DisplayLevelInfoFromMapButtonUI(1);
    EXPECT_EQ(press.action, Action::claimPreviousGift);
    // The press points back to table index 0, whose gift is due, not to the button pressed.
    EXPECT_EQ(press.tableIndex, 0);

    GBM::Set_Int_PreferenceValue(GCC::GiftRewardKey(15, 1, GCC::liveMapName), 1);
    press = FirstMap().DisplayLevelInfoFromMapButtonUI(1);
    EXPECT_EQ(press.action, Action::openList);
    EXPECT_EQ(press.tableIndex, 1);

    // One key more on the map: the table was opened before, no detour.
    GBM::Set_Int_PreferenceValue(GCC::GiftRewardKey(15, 1, GCC::liveMapName), 0);
    MapKeys(16);
    EXPECT_EQ(FirstMap().DisplayLevelInfoFromMapButtonUI(1).action, Action::openList);
}

// Pressing the burger shop just after the fifteenth key: the breakfast
// house's last gift is paid first, then the burger shop opens as the next
// table, and the next press goes straight to its list.
TEST_F(TablePressTest, TheDetourThroughThePreviousTablesGiftEndsAtTheNewTable) {
    const RestLevels breakfast = progressiontest::MakeTable(1, 15);
    Won(breakfast, 15);
    // Won saves only the table's own keys, so the map total is written separately.
    MapKeys(15);
    const TableUnlock map = FirstMap();
    TableUnlock::Press press = map.DisplayLevelInfoFromMapButtonUI(1);
    ASSERT_EQ(press.action, Action::claimPreviousGift);

    LevelSelection selection;
    selection.isNeedtoClaimLastGiftFormPreviousTable = true;
    // The press gives an index from 0 and the list wants a table number from 1.
    const LevelListView view = selection.VisualizeTableLevelsData(breakfast, press.tableIndex + 1);
    ASSERT_TRUE(view.gift.claimNow);
    const LevelSelection::GiftClaim claim = selection.ClaimLevelSelectionGiftBoxReward(breakfast);
    EXPECT_EQ(claim.result, LevelSelection::GiftClaim::Result::paid);
    EXPECT_EQ(claim.next, LevelSelection::GiftClaim::Next::newTablePopup);
    EXPECT_EQ(claim.nextTableNo, 2);

    // The map total is still 15; the flag saved by the claim is what ends the detour.
    press = map.DisplayLevelInfoFromMapButtonUI(1);
    EXPECT_EQ(press.action, Action::openList);
    EXPECT_EQ(press.tableIndex, 1);
}

TEST_F(TablePressTest, AShortPreviousTableWithoutAGiftNeverHoldsThePlayerBack) {
    MapKeys(4);
    TableKeys(1, 4);
    // Four keys open the second table exactly, as in the detour case, but four levels never reach
    // a gift step, so there is nothing to claim.
    const TableUnlock map(std::vector<int32_t>{0, 4, 8, 12, 16}, std::vector<int32_t>{4, 4, 4, 4});
    EXPECT_EQ(map.DisplayLevelInfoFromMapButtonUI(1).action, Action::openList);
}

TEST_F(TablePressTest, TheLastTablesFinalGiftIsDueWhenTheMapIsDone) {
    // 65 is the sum of all four tables, and the ten keys of table 4 match its last step.
    MapKeys(65);
    TableKeys(4, 10);
    EXPECT_EQ(FirstMap().DisplayLevelInfoFromMapButtonUI(3).action, Action::claimLastTableGift);
    GBM::Set_Int_PreferenceValue(GCC::GiftRewardKey(10, 4, GCC::liveMapName), 1);
    EXPECT_EQ(FirstMap().DisplayLevelInfoFromMapButtonUI(3).action, Action::openList);
}

TEST_F(TablePressTest, AnUnknownTableIsLoggedAndStaysClosed) {
    engine::Log::Capture log;
    // Valid indexes are 0 to 3, so 4 is the first one outside. The capture is created before the
    // press so that it catches the message.
    EXPECT_EQ(FirstMap().DisplayLevelInfoFromMapButtonUI(4).action, Action::lockedPopup);
    EXPECT_TRUE(log.Contains("no table 4"));
}

}  // namespace
