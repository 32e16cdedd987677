/*
 * Checks the migration that moves old progress keys to keys ending in a map name. The
 * parameterised test calls RenameOldKeys directly on small lists, while the fixture further down
 * runs the migration as a store does, from LoadData on real files. Both use the layout from
 * TwoTables, because level names and table numbers decide which keys are looked for. A store
 * reaches the migration through the static Instance, so the component must exist and have its
 * layout before a store loads.
 */
#include "persistence/GetSaveOldProgress.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "persistence/NrbfStringRecord.h"
#include "persistence/PrefJson.h"
#include "persistence/ProgressStore.h"
#include "support/TempFolder.h"
#include "world/GameTestWorld.h"

namespace {

using Entries = std::vector<std::pair<std::string, int>>;

// Keeps the list's order, so comparing two results also checks where a renamed entry ends up, not
// only that it is there.
Entries Contents(const PrefList<PrefInt>& list) {
    Entries out;
    for (const auto& r : list) out.emplace_back(r.prefKey, r.prefValue);
    return out;
}

// A level's completion key is its name followed by its table number: Rest1_Level1_1 at table 1 is
// stored as Rest1_Level1_11, and Rest2_Level1_1 at table 2 as Rest2_Level1_12.
SubLevels Sub(const std::string& name, int table) {
    SubLevels s;
    s.assetName = name;
    s.tableNo = table;
    return s;
}

// Table 1 with two levels (two and one sub-levels), table 2 with one level.
std::vector<RestLevels> TwoTables() {
    RestLevels first;
    first.levels.resize(2);
    first.levels[0].subLevels = {Sub("Rest1_Level1_1", 1), Sub("Rest1_Level1_2", 1)};
    first.levels[1].subLevels = {Sub("Rest1_Level2_1", 1)};
    RestLevels second;
    second.levels.resize(1);
    second.levels[0].subLevels = {Sub("Rest2_Level1_1", 2)};
    return {first, second};
}

// Both lists are compared in order, so the after list must name the entries in the sequence the
// migration leaves them.
struct MigrationCase {
    const char* name;
    Entries before;
    Entries after;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const MigrationCase& c, std::ostream* os) { *os << c.name; }

class RenameOldKeysTest : public testsupport::GameTestWorld, public ::testing::WithParamInterface<MigrationCase> {};

TEST_P(RenameOldKeysTest, RenamesCompletedLevelsAndKeyTotals) {
    PrefList<PrefInt> list;
    for (const auto& [key, value] : GetParam().before) list.Append({key, value});
    GetSaveOldProgress::RenameOldKeys(list, TwoTables(), "Hometown_Map");
    EXPECT_EQ(Contents(list), GetParam().after);
}

// Untouched entries keep their place and renamed ones follow at the end, each level before the
// total of its table. In the first case TotalCoins therefore moves to the front, followed by the
// level with 1, its table's total of 4 and the overall total of 6. Only the value 1 counts as
// completed: with 0 or 2 the level and its table's total both keep their old keys.
INSTANTIATE_TEST_SUITE_P(
    GetSaveOldProgress, RenameOldKeysTest,
    testing::Values(
        MigrationCase{"CompletedLevelAndItsTableKeys",
                      {{"Rest1_Level1_11", 1}, {"TotalKeys1Table", 4}, {"TotalKeys", 6}, {"TotalCoins", 90}},
                      {{"TotalCoins", 90},
                       {"Rest1_Level1_11Hometown_Map", 1},
                       {"TableTotalKeys1Hometown_Map", 4},
                       {"TotalKeysHometown_Map", 6}}},
        MigrationCase{"UnfinishedLevelIsLeftAlone",
                      {{"Rest1_Level1_11", 0}, {"TotalKeys1Table", 4}},
                      {{"Rest1_Level1_11", 0}, {"TotalKeys1Table", 4}}},
        MigrationCase{"OtherValuesThanOneAreNotCompletion",
                      {{"Rest1_Level1_11", 2}, {"TotalKeys1Table", 4}},
                      {{"Rest1_Level1_11", 2}, {"TotalKeys1Table", 4}}},
        MigrationCase{"EachTableHasItsOwnKeyTotal",
                      {{"Rest1_Level2_11", 1}, {"Rest2_Level1_12", 1}, {"TotalKeys1Table", 3}, {"TotalKeys2Table", 1}},
                      {{"Rest1_Level2_11Hometown_Map", 1},
                       {"TableTotalKeys1Hometown_Map", 3},
                       {"Rest2_Level1_12Hometown_Map", 1},
                       {"TableTotalKeys2Hometown_Map", 1}}},
        MigrationCase{"MissingKeysChangeNothing", {{"TotalCoins", 5}}, {{"TotalCoins", 5}}},
        MigrationCase{"NewKeysAreNotTouched",
                      {{"Rest1_Level1_11Hometown_Map", 1}, {"TotalKeysHometown_Map", 2}},
                      {{"Rest1_Level1_11Hometown_Map", 1}, {"TotalKeysHometown_Map", 2}}}),
    [](const testing::TestParamInfo<MigrationCase>& info) { return std::string(info.param.name); });

class GetSaveOldProgressTest : public testsupport::GameTestWorld {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Clock::UseFixed(engine::DateTime(2026, 12, 23, 10, 5, 0));
        world = std::make_unique<engine::Engine>();
        migration = world->CreateObject("Migration")->AddComponent<GetSaveOldProgress>();
        // The layout is filled in by hand and must be there before a store loads, or the migration
        // would have no level names to look for.
        migration->rests = TwoTables();
    }
    void TearDown() override {
        world.reset();
        engine::Clock::Reset();
        engine::Log::SetEcho(true);
    }

    // Each call gives a fresh store on the same folder, which stands for another start of the
    // game. It is returned unloaded, so the test decides when the load, and with it the migration,
    // happens.
    std::unique_ptr<ProgressStore> Store() {
        auto store = std::make_unique<ProgressStore>();
        store->BuildPaths(folder.Path());
        store->runLegacyMigration = [](ProgressStore& s) { GetSaveOldProgress::Instance->SaveOldProgress(s); };
        return store;
    }

    TempFolder folder;
    std::unique_ptr<engine::Engine> world;
    GetSaveOldProgress* migration = nullptr;
};

TEST_F(GetSaveOldProgressTest, RunsOnTheFirstLoadThatFindsFilesAndOnlyOnce) {
    ASSERT_EQ(GetSaveOldProgress::Instance, migration);
    auto first = Store();
    first->LoadData();  // first install: no files, nothing to migrate
    // Set after the load, so this store keeps the old key as it is. The second store is the first
    // to find it in a file and rename it.
    first->SetInt("Rest1_Level1_11", 1);
    EXPECT_EQ(first->GetInt("Rest1_Level1_11", 0), 1);
    ASSERT_TRUE(first->SaveLocally());

    auto second = Store();
    second->LoadData();
    EXPECT_TRUE(second->isOldDataReplaced());
    EXPECT_EQ(second->FindLocalIntData("Rest1_Level1_11Hometown_Map"), 1);
    EXPECT_EQ(migration->prefIntListOld, second->prefIntList);
    // An old-style key written again later is not migrated on the next start.
    second->SetInt("Rest1_Level1_21", 1);
    ASSERT_TRUE(second->SaveLocally());
    auto third = Store();
    third->LoadData();
    // Rest1_Level1_2 at table 1 is part of the layout, so this key would be renamed if the
    // migration ran again. That it is still here shows that it did not.
    EXPECT_EQ(third->FindLocalIntData("Rest1_Level1_21"), 1);
    // A key that is not in the list reads as 0, so this means that no renamed entry was made.
    EXPECT_EQ(third->FindLocalIntData("Rest1_Level1_21Hometown_Map"), 0);
}

TEST_F(GetSaveOldProgressTest, SecondInstanceRemovesItsComponent) {
    auto* object = world->CreateObject("Other");
    object->AddComponent<GetSaveOldProgress>();
    // The duplicate is checked after a frame has run. Only the component goes and its object
    // stays, since other components may live on the same object.
    world->Step(1.0f / 60);
    EXPECT_EQ(GetSaveOldProgress::Instance, migration);
    EXPECT_EQ(object->GetComponent<GetSaveOldProgress>(), nullptr);
    EXPECT_NE(world->Find("Other"), nullptr);
}

}  // namespace
