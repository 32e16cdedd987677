/*
 * Checks ProgressStore, which keeps the player's progress in int, float and string lists and saves
 * each list as one file, treating the three files as a single set. A load either takes the whole
 * set, starts from defaults when there are no files, or moves a damaged or incomplete set aside
 * under other names. The getters and setters work on a working set that points at either the
 * device lists or the cloud lists, and the swaps, DataSelection and LoadData decide which. Tests
 * call BuildPaths before any load or save, and play a restart by making a second store over the
 * same folder.
 */
#include "persistence/ProgressStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "persistence/NrbfStringRecord.h"
#include "support/LockFolder.h"
#include "support/TempFolder.h"
#include "world/GameTestWorld.h"

namespace {

using engine::AtomicFile;
using engine::DateTime;

// The bytes each saved file begins with. The length is passed because the text holds NUL bytes,
// which would otherwise end it at once.
const std::string kHeader("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00", 17);
const std::string kStringRecord("\x06\x01\x00\x00\x00", 5);

// Can be called straight after a save, as it waits for queued writes before it reads. A file that
// cannot be read fails the test here, under its path.
std::string FileBytes(const std::string& path) {
    engine::BackgroundWriter::FlushAll();  // what the disk holds once the writer is done
    std::string bytes;
    EXPECT_TRUE(AtomicFile::ReadWhole(path, bytes)) << path;
    return bytes;
}

// Returns only the JSON inside the file, for tests that care about the records. It relies on the
// same unwrapping code as the store, so the surrounding bytes are pinned separately by the tests
// that use FileBytes.
std::string FileJson(const std::string& path) {
    std::string text, error;
    EXPECT_TRUE(NrbfStringRecord::Unwrap(FileBytes(path), text, error)) << error;
    return text;
}

// Puts bytes on disk directly, past the store and its background writer. The stream is a
// temporary, so the file is closed and complete when this returns.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Gives each test an empty folder, a fixed time and a store whose paths lead into that folder.
class ProgressStoreTest : public testsupport::GameTestWorld {
protected:
    void SetUp() override {
        // The save date is part of the saved bytes, so the time must be fixed for exact
        // comparisons.
        engine::Clock::UseFixed(DateTime(2026, 12, 23, 10, 5, 0));
        // The play-day stamp lives in the device preferences, so they are moved into the test's
        // own folder to keep one test's stamp out of the next.
        engine::DevicePreferences::ResetForTests(folder.Path());
        engine::Log::SetEcho(false);
        store.BuildPaths(folder.Path());
    }
    // The clock, the preferences and the log echo are shared by the whole process and have to be
    // put back for the tests that follow.
    void TearDown() override {
        engine::Clock::Reset();
        engine::DevicePreferences::ResetForTests("");
        engine::Log::SetEcho(true);
    }

    // A second store over the same folder, as the next run of the app.
    std::unique_ptr<ProgressStore> NextRun() {
        auto next = std::make_unique<ProgressStore>();
        next->BuildPaths(folder.Path());
        return next;
    }

    // Writes a set whose wrapping is sound, so that only the JSON decides how the load goes. No
    // SaveGeneration is added unless the caller's text holds one.
    void SaveThreeFiles(const std::string& ints, const std::string& floats, const std::string& strings) {
        WriteFile(store.intPath, NrbfStringRecord::Wrap(ints));
        WriteFile(store.floatPath, NrbfStringRecord::Wrap(floats));
        WriteFile(store.stringPath, NrbfStringRecord::Wrap(strings));
    }

    // Declared before the store so that it is destroyed after it, and the folder outlasts the
    // store that writes there.
    TempFolder folder;
    ProgressStore store;
};

TEST_F(ProgressStoreTest, PathsAreInTheDataFolder) {
    ProgressStore fresh;
    // Until BuildPaths is called, a path is only the bare name, without folder or extension.
    EXPECT_EQ(fresh.intPath, "playerInt");
    EXPECT_EQ(store.intPath, folder.Path() + "/playerInt.data");
    EXPECT_EQ(store.floatPath, folder.Path() + "/playerFloat.data");
    EXPECT_EQ(store.stringPath, folder.Path() + "/playerString.data");
}

// Pins whole files: the fixed start, the length of the JSON, the JSON, and one closing byte. The
// length uses seven bits per byte, lowest first, with the top bit set when another byte follows.
// The int JSON has 85 characters and needs one byte, 0x55. The string JSON has 155, which is 27 +
// 1 * 128, and becomes 0x9b 0x01.
TEST_F(ProgressStoreTest, SavedBytesOfASmallStore) {
    store.SetInt("TotalCoins", 250);
    store.SetFloat("MusicVolume", 2.0f);
    store.SetString("unlockMap", std::string("Hometown_Map"));
    ASSERT_TRUE(store.SaveLocally());

    // Each file ends with the save's generation (the first save is 1).
    EXPECT_EQ(FileBytes(store.intPath),
              kHeader + kStringRecord + "\x55" +
                  R"([{"prefKey":"TotalCoins","prefValue":250},{"prefKey":"SaveGeneration","prefValue":1}])" + "\x0b");
    EXPECT_EQ(FileBytes(store.floatPath),
              kHeader + kStringRecord + "\x58" +
                  R"([{"prefKey":"MusicVolume","prefValue":2.0},{"prefKey":"SaveGeneration","prefValue":1.0}])" + "\x0b");
    // The string file alone carries the save date. The generation is stored in each list's own
    // type, so it is 1, 1.0 and "1" in the three files.
    EXPECT_EQ(FileBytes(store.stringPath),
              kHeader + kStringRecord + "\x9b\x01" +
                  R"([{"prefKey":"unlockMap","prefValue":"Hometown_Map"},{"prefKey":"SaveDateData","prefValue":"12/23/2026 10:05"},)"
                  R"({"prefKey":"SaveGeneration","prefValue":"1"}])" +
                  "\x0b");
    // The full listing also shows that the save leaves no temporary file behind.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"playerFloat.data", "playerInt.data", "playerString.data"}));
}

// Getting ready for the first save writes nothing and uses no generation;
// the save after it holds the keys set since, with generation 1.
TEST_F(ProgressStoreTest, PreparingToSaveWritesNothingAndLeavesTheFirstSaveAsItWas) {
    store.SetInt("TotalGems", 7);
    store.PrepareSaving();
    // Waits before looking at the folder, since a queued write could otherwise arrive after the
    // check and go unnoticed.
    ASSERT_TRUE(store.WaitForSaves());
    EXPECT_TRUE(folder.Names().empty());
    store.SetInt("TotalCoins", 250);
    ASSERT_TRUE(store.SaveLocally());
    // TotalGems was set before the preparation and TotalCoins after it, and both are saved in the
    // order they were set. The JSON is 123 characters long, hence 0x7b.
    EXPECT_EQ(FileBytes(store.intPath),
              kHeader + kStringRecord + "\x7b" +
                  R"([{"prefKey":"TotalGems","prefValue":7},{"prefKey":"TotalCoins","prefValue":250},)"
                  R"({"prefKey":"SaveGeneration","prefValue":1}])" + "\x0b");
}

// Asking for an unknown key stores the default in the list, so the next save writes keys that were
// never set. A getter is therefore not a read-only call.
TEST_F(ProgressStoreTest, GetOfAnUnknownKeyIsSavedWithItsDefault) {
    EXPECT_EQ(store.GetInt("TotalGems", 10), 10);
    EXPECT_EQ(store.GetFloat("Speed", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("unlockTable", "BreakFastRes"), "BreakFastRes");
    ASSERT_TRUE(store.SaveLocally());
    EXPECT_EQ(FileJson(store.intPath),
              R"([{"prefKey":"TotalGems","prefValue":10},{"prefKey":"SaveGeneration","prefValue":1}])");
    EXPECT_EQ(FileJson(store.floatPath),
              R"([{"prefKey":"Speed","prefValue":1.5},{"prefKey":"SaveGeneration","prefValue":1.0}])");
    EXPECT_EQ(FileJson(store.stringPath),
              R"([{"prefKey":"unlockTable","prefValue":"BreakFastRes"},{"prefKey":"SaveDateData","prefValue":"12/23/2026 10:05"},)"
              R"({"prefKey":"SaveGeneration","prefValue":"1"}])");
}

TEST_F(ProgressStoreTest, SettingAKeyMovesItToTheEndOfTheFile) {
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("a", 3);
    // Reading a key that exists neither moves it nor adds a record, so the order below comes from
    // the sets alone.
    EXPECT_EQ(store.GetInt("a", 0), 3);
    ASSERT_TRUE(store.SaveLocally());
    EXPECT_EQ(FileJson(store.intPath),
              R"([{"prefKey":"b","prefValue":2},{"prefKey":"a","prefValue":3},{"prefKey":"SaveGeneration","prefValue":1}])");
}

// Each type has its own list, so one key can hold three unrelated values.
TEST_F(ProgressStoreTest, IntFloatAndStringOfOneKeyAreIndependent) {
    store.SetInt("k", 1);
    EXPECT_EQ(store.GetFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("k", "s"), "s");
    EXPECT_EQ(store.GetInt("k", 0), 1);
}

TEST_F(ProgressStoreTest, SaveAndLoadRoundTrip) {
    store.SetInt("TotalCoins", 250);
    store.SetFloat("f", 0.1f);
    store.SetString("name", std::string("cr\xC3\xAApe \"x\""));
    store.SetString("nothing", std::nullopt);
    ASSERT_TRUE(store.SaveLocally());

    auto next = NextRun();
    next->SetInt("TotalCoins", 999);  // set before the load: discarded by it
    next->LoadData();
    EXPECT_EQ(next->GetInt("TotalCoins", 0), 250);
    EXPECT_EQ(next->GetFloat("f", 0), 0.1f);
    EXPECT_EQ(next->GetString("name", ""), "cr\xC3\xAApe \"x\"");
    // The find calls report a stored null as nullopt.
    EXPECT_EQ(next->FindLocalStringData("nothing"), std::nullopt);
    // The key exists, so the default is not used, and its null value comes back as an empty
    // string.
    EXPECT_EQ(next->GetString("nothing", "default"), "");
    EXPECT_EQ(next->GetString("SaveDateData", ""), "12/23/2026 10:05");
}

// Compares the pointers, not the contents: after a load the working set is the device set itself,
// and a value set through one is seen through the other at once.
TEST_F(ProgressStoreTest, AfterALoadTheWorkingListsAreTheDeviceLists) {
    store.SetInt("TotalGems", 10);
    ASSERT_TRUE(store.SaveLocally());
    auto next = NextRun();
    next->LoadData();
    EXPECT_EQ(next->prefIntList, next->prefIntList_Local);
    EXPECT_EQ(next->prefFloatList, next->prefFloatList_Local);
    EXPECT_EQ(next->prefStringList, next->prefStringList_Local);
    next->SetInt("TotalGems", 40);
    EXPECT_EQ(next->FindLocalIntData("TotalGems"), 40);
}

// A load keeps both records of k in place, and a get returns the first. Setting x takes it from
// the middle and puts it last, behind the migration flag that the load appended. With no
// generation in the files, the next save counts as the first.
TEST_F(ProgressStoreTest, DuplicateKeysInAFileKeepTheirPlaces) {
    SaveThreeFiles(R"([{"prefKey":"k","prefValue":1},{"prefKey":"x","prefValue":2},{"prefKey":"k","prefValue":3}])",
                   "[]", "[]");
    store.LoadData();
    EXPECT_EQ(store.GetInt("k", 0), 1);
    store.SetInt("x", 5);
    ASSERT_TRUE(store.SaveLocally());
    // The load itself read (and so appended) the migration flag.
    EXPECT_EQ(FileJson(store.intPath),
              R"([{"prefKey":"k","prefValue":1},{"prefKey":"k","prefValue":3},)"
              R"({"prefKey":"IsOldDataReplaceWithNewOne","prefValue":0},{"prefKey":"x","prefValue":5},)"
              R"({"prefKey":"SaveGeneration","prefValue":1}])");
}

// With no files there is nothing to load, so the loaded hook is not called and no file is created.
TEST_F(ProgressStoreTest, FirstInstallStartsFromDefaultsAndTheDeviceSetIsTheWorkingSet) {
    int loaded = 0;
    store.onLoaded = [&] { ++loaded; };
    // Survives the load, unlike a value set before a load that finds files, which replaces the
    // lists.
    store.SetInt("TotalCoins", 300);
    store.LoadData();
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(store.GetInt("TotalCoins", 130), 300);
    EXPECT_EQ(store.prefIntList, store.prefIntList_Local);
    // Going to the cloud set and back must return to the same device list, with its value still
    // there.
    store.SwapDataToCloud();
    store.SwapDataToLocal();
    EXPECT_EQ(store.GetInt("TotalCoins", 130), 300);
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(ProgressStoreTest, LoadRunsTheMigrationOnceAndThenTheLoadedHook) {
    std::vector<std::string> calls;
    // Gives a store both hooks, each noting its call, so that the order and number of calls can be
    // compared.
    auto setUp = [&](ProgressStore& s) {
        s.runLegacyMigration = [&](ProgressStore& migrating) {
            calls.push_back("migrate");
            // The hook itself sets the flag that keeps the migration from running again at later
            // loads.
            migrating.isOldDataReplaced(true);
        };
        s.onLoaded = [&] { calls.push_back("loaded"); };
    };
    // Saves an empty store so that files exist. Without them the next load would be a first
    // install, which does not call the loaded hook.
    ASSERT_TRUE(store.SaveLocally());
    auto second = NextRun();
    setUp(*second);
    second->LoadData();
    EXPECT_EQ(calls, (std::vector<std::string>{"migrate", "loaded"}));
    EXPECT_TRUE(second->isOldDataReplaced());
    // Carries the migration flag to disk, where the third run finds it and skips the migration.
    ASSERT_TRUE(second->SaveLocally());

    calls.clear();
    auto third = NextRun();
    setUp(*third);
    third->LoadData();
    EXPECT_EQ(calls, std::vector<std::string>{"loaded"});
}

TEST_F(ProgressStoreTest, IsOldDataReplacedReadsTheStoredFlag) {
    EXPECT_FALSE(store.isOldDataReplaced());
    store.SetInt("IsOldDataReplaceWithNewOne", 2);
    // The stored 2 does not count as true, so the flag is more than a test for non-zero.
    EXPECT_FALSE(store.isOldDataReplaced());
    store.isOldDataReplaced(true);
    EXPECT_EQ(store.GetInt("IsOldDataReplaceWithNewOne", 0), 1);
    EXPECT_TRUE(store.isOldDataReplaced());
}

// A set cut anywhere is damaged: it is kept aside whole, the game starts
// from defaults, and later saves never touch the kept copies.
TEST_F(ProgressStoreTest, FileTruncatedAtEveryOffsetIsKeptAsideAndNotOverwritten) {
    // Hundreds of cuts, each saving and moving files aside: what is checked is
    // the bytes kept, not what a power cut would leave, so the disk flushes
    // are skipped (the test world turns them back on).
    AtomicFile::SkipFlushesForTests(true);
    store.SetInt("TotalCoins", 250);
    store.SetInt("TotalGems", 12);
    store.SetFloat("f", 0.5f);
    store.SetString("s", std::string("text"));
    ASSERT_TRUE(store.SaveLocally());
    const std::string paths[] = {store.intPath, store.floatPath, store.stringPath};
    std::string originals[3];
    // Taken once before the folder is emptied, as both the source of the cuts and the expected
    // content of the kept copies.
    for (int i = 0; i < 3; ++i) originals[i] = FileBytes(paths[i]);

    for (int which = 0; which < 3; ++which) {
        for (size_t cut = 0; cut < originals[which].size(); ++cut) {
            // Each cut starts from an empty folder, so copies kept by an earlier round cannot be
            // counted again.
            std::filesystem::remove_all(folder.Path());
            std::filesystem::create_directory(folder.Path());
            // One file is cut and the other two are whole. The cut runs from 0, an empty file, to
            // one byte short of the full length.
            for (int i = 0; i < 3; ++i) WriteFile(paths[i], i == which ? originals[i].substr(0, cut) : originals[i]);

            engine::Log::Capture log;
            auto next = NextRun();
            next->LoadData();
            SCOPED_TRACE("file " + std::to_string(which) + " cut at " + std::to_string(cut));
            // The default comes back even when the int file is whole and another one was cut,
            // because a set is accepted or refused as a unit.
            EXPECT_EQ(next->GetInt("TotalCoins", 130), 130);
            // One line for each of the three files moved aside.
            EXPECT_EQ(log.Count(), 3u);
            EXPECT_FALSE(AtomicFile::Exists(paths[0]) || AtomicFile::Exists(paths[1]) || AtomicFile::Exists(paths[2]));

            // This save creates new files under the normal names, and the checks below show that
            // it left the kept copies alone.
            ASSERT_TRUE(next->SaveLocally());
            for (int i = 0; i < 3; ++i) {
                const std::string name = std::filesystem::path(paths[i]).filename().string();
                auto kept = folder.NamesStartingWith(name + ".damaged-");
                // Stops the test here if the count is wrong, because the next line takes the first
                // name.
                ASSERT_EQ(kept.size(), 1u) << name;
                EXPECT_EQ(FileBytes(folder.File(kept[0])), i == which ? originals[i].substr(0, cut) : originals[i]);
            }
        }
    }
}

// A set with any file missing is refused, and the files that are there are kept. The last case
// matters most: a string file alone is not taken for a first install, although the int file is
// absent.
TEST_F(ProgressStoreTest, IncompleteSetIsKeptAside) {
    struct Case {
        bool haveInt, haveFloat, haveString;
    } cases[] = {{true, false, true}, {true, true, false}, {false, true, true}, {false, false, true}};
    for (const auto& c : cases) {
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        if (c.haveInt) WriteFile(store.intPath, NrbfStringRecord::Wrap(R"([{"prefKey":"TotalCoins","prefValue":5}])"));
        if (c.haveFloat) WriteFile(store.floatPath, NrbfStringRecord::Wrap("[]"));
        if (c.haveString) WriteFile(store.stringPath, NrbfStringRecord::Wrap("[]"));
        engine::Log::Capture log;
        auto next = NextRun();
        next->LoadData();
        SCOPED_TRACE(testing::Message() << c.haveInt << c.haveFloat << c.haveString);
        EXPECT_EQ(next->GetInt("TotalCoins", 130), 130);
        // One line for each file that was present, so {true, false, true} gives two.
        EXPECT_EQ(log.Count(), size_t(c.haveInt + c.haveFloat + c.haveString));
        // The message depends on whether the int file is there: with it, another file is reported
        // missing; without it, the rest is reported as left without playerInt.data.
        EXPECT_TRUE(log.Contains(c.haveInt ? "missing" : "without playerInt.data"));
        EXPECT_EQ(folder.NamesStartingWith("playerInt.data.damaged-").size(), size_t(c.haveInt));
        EXPECT_EQ(folder.NamesStartingWith("playerString.data.damaged-").size(), size_t(c.haveString));
    }
}

// The wrapping is intact and the text is valid JSON, but a float value holds a word that is not a
// number, which is enough to refuse the set.
TEST_F(ProgressStoreTest, DamagedJsonInsideASoundStreamIsKeptAside) {
    SaveThreeFiles("[]", R"([{"prefKey":"f","prefValue":"not a number"}])", "[]");
    engine::Log::Capture log;
    store.LoadData();
    EXPECT_TRUE(log.Contains("playerFloat.data"));
    EXPECT_EQ(folder.NamesStartingWith("playerFloat.data.damaged-").size(), 1u);
}

// When the damaged files cannot be renamed, a save would overwrite the only copy. The store
// therefore blocks saving, and the bytes must still be in place afterwards.
TEST_F(ProgressStoreTest, SaveIsRefusedWhenADamagedSetCouldNotBeMovedAside) {
    SaveThreeFiles("[", "[]", "[]");
    // The test means nothing where the folder cannot be made to refuse new names, so it is skipped
    // there.
    if (!LockFolder(folder.Path(), true)) GTEST_SKIP() << "cannot make the folder refuse new names here";
    engine::Log::Capture log;
    store.LoadData();
    // Both results are taken while the folder is locked and checked only after it is unlocked, so
    // a failed check cannot leave it locked.
    const bool blocked = store.SaveBlocked();
    const bool saved = store.SaveLocally();
    LockFolder(folder.Path(), false);
    EXPECT_TRUE(blocked);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.Contains("could not be moved aside"));
    EXPECT_EQ(FileBytes(store.intPath), NrbfStringRecord::Wrap("["));
}

// The int records on each side before the choice, and whether the cloud set should win. The name
// becomes part of the test name, so it may hold only letters and digits.
struct SelectionCase {
    const char* name;
    std::vector<PrefInt> device;
    std::vector<PrefInt> cloud;
    bool choosesCloud;
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class DataSelectionTest : public ProgressStoreTest, public testing::WithParamInterface<SelectionCase> {};

TEST_P(DataSelectionTest, PicksTheSetWithMoreProgress) {
    const SelectionCase& c = GetParam();
    store.LoadData();  // first install: the device set is the working set
    for (const auto& r : c.device) store.SetInt(r.prefKey, r.prefValue);
    // Fills the cloud list directly, without going through JSON, so only the choice is under test.
    for (const auto& r : c.cloud) store.prefIntList_Cloud->Set(r.prefKey, r.prefValue);
    store.DataSelection();
    EXPECT_EQ(store.prefIntList == store.prefIntList_Cloud, c.choosesCloud);
    // The string list has to switch together with the int list, or the working set would mix two
    // players' states.
    EXPECT_EQ(store.prefStringList == store.prefStringList_Cloud, c.choosesCloud);
}

// Levels decide first, gems break a tie, and a full tie keeps the device. In MapKeyDeviceAhead 9
// levels beat 7 in spite of 100 gems against none. In BareKeyOnOneSideOnlyComparesTheMapKey the
// bare key is on one side only, so 20 is compared with 4 and the device wins; counting the absent
// key as 0 against 5 would have chosen the cloud.
INSTANTIATE_TEST_SUITE_P(
    ProgressStore, DataSelectionTest,
    testing::Values(
        SelectionCase{"BareKeyCloudAhead", {{"TotalLevelNumber", 10}}, {{"TotalLevelNumber", 12}}, true},
        SelectionCase{"BareKeyDeviceAhead", {{"TotalLevelNumber", 12}}, {{"TotalLevelNumber", 10}}, false},
        SelectionCase{"EqualLevelsCloudMoreGems",
                      {{"TotalLevelNumber", 12}, {"TotalGems", 5}},
                      {{"TotalLevelNumber", 12}, {"TotalGems", 8}},
                      true},
        SelectionCase{"EqualLevelsDeviceMoreGems",
                      {{"TotalLevelNumber", 12}, {"TotalGems", 9}},
                      {{"TotalLevelNumber", 12}, {"TotalGems", 8}},
                      false},
        SelectionCase{"TieKeepsTheDevice",
                      {{"TotalLevelNumber", 12}, {"TotalGems", 8}},
                      {{"TotalLevelNumber", 12}, {"TotalGems", 8}},
                      false},
        SelectionCase{"MapKeyCloudAhead",
                      {{"TotalLevelNumberHometown_Map", 3}, {"TotalGems", 50}},
                      {{"TotalLevelNumberHometown_Map", 7}, {"TotalGems", 1}},
                      true},
        SelectionCase{"MapKeyDeviceAhead",
                      {{"TotalLevelNumberHometown_Map", 9}},
                      {{"TotalLevelNumberHometown_Map", 7}, {"TotalGems", 100}},
                      false},
        SelectionCase{"MapKeyTieThenGems",
                      {{"TotalLevelNumberHometown_Map", 7}, {"TotalGems", 1}},
                      {{"TotalLevelNumberHometown_Map", 7}, {"TotalGems", 2}},
                      true},
        SelectionCase{"BareKeyOnOneSideOnlyComparesTheMapKey",
                      {{"TotalLevelNumberHometown_Map", 20}},
                      {{"TotalLevelNumber", 5}, {"TotalLevelNumberHometown_Map", 4}},
                      false},
        SelectionCase{"NoCloudCopyKeepsTheDevice", {{"TotalLevelNumberHometown_Map", 1}}, {}, false},
        SelectionCase{"EmptyDeviceTakesTheCloud", {}, {{"TotalLevelNumberHometown_Map", 2}}, true}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

// The numbers compared remain in the store's fields after the choice. The levels are equal here,
// so the gems, 6 against 9, are what decides.
TEST_F(ProgressStoreTest, DataSelectionRecordsWhatItCompared) {
    store.LoadData();
    store.SetInt("TotalLevelNumberHometown_Map", 4);
    store.SetInt("TotalGems", 6);
    store.prefIntList_Cloud->Set("TotalLevelNumberHometown_Map", 4);
    store.prefIntList_Cloud->Set("TotalGems", 9);
    store.DataSelection();
    EXPECT_EQ(store.levelPassLocal, 4);
    EXPECT_EQ(store.levelPassCloud, 4);
    EXPECT_EQ(store.localGems, 6);
    EXPECT_EQ(store.cloudGems, 9);
}

TEST_F(ProgressStoreTest, SwapsChangeWhereSetsGo) {
    store.LoadData();
    store.SetInt("TotalCoins", 100);
    ASSERT_TRUE(store.LoadCloudLists(R"([{"prefKey":"TotalCoins","prefValue":700}])", "[]", "[]"));
    store.SwapDataToCloud();
    EXPECT_EQ(store.GetInt("TotalCoins", 0), 700);
    store.SetInt("TotalCoins", 750);
    // After the swap a set goes to the cloud list only, and the device list keeps its 100.
    EXPECT_EQ(store.FindCloudIntData("TotalCoins"), 750);
    EXPECT_EQ(store.FindLocalIntData("TotalCoins"), 100);
    store.SwapDataToLocal();
    EXPECT_EQ(store.GetInt("TotalCoins", 0), 100);
}

// A save writes the working set, whichever side it came from. After a swap the cloud values go
// into the device files, and the next run loads them as its own.
TEST_F(ProgressStoreTest, ChosenCloudSetIsWhatTheNextSaveWrites) {
    store.LoadData();
    store.SetInt("TotalCoins", 100);
    ASSERT_TRUE(store.LoadCloudLists(R"([{"prefKey":"TotalCoins","prefValue":700}])", "[]",
                                     R"([{"prefKey":"unlockMap","prefValue":"Italy_Map"}])"));
    store.SwapDataToCloud();
    ASSERT_TRUE(store.SaveLocally());
    auto next = NextRun();
    next->LoadData();
    EXPECT_EQ(next->GetInt("TotalCoins", 0), 700);
    EXPECT_EQ(next->GetString("unlockMap", ""), "Italy_Map");
}

TEST_F(ProgressStoreTest, CloudTextsFillTheCloudListsOrNothing) {
    ASSERT_TRUE(store.LoadCloudLists(R"([{"prefKey":"TotalGems","prefValue":8}])",
                                     R"([{"prefKey":"f","prefValue":2.0}])",
                                     R"([{"prefKey":"SaveDateData","prefValue":"01/02/2026 03:04"}])"));
    EXPECT_EQ(store.FindCloudIntData("TotalGems"), 8);
    EXPECT_EQ(store.prefFloatList_Cloud->FindFirst("f")->prefValue, 2.0f);
    EXPECT_EQ(store.FindCloudStringData("SaveDateData"), "01/02/2026 03:04");
    EXPECT_EQ(store.FindCloudStringData("missing"), std::nullopt);
    // A missing int reads as 0, the same as a stored 0. FindFirst on the list tells the two apart,
    // and it also shows that the lookup added nothing.
    EXPECT_EQ(store.FindCloudIntData("missing"), 0);
    EXPECT_EQ(store.prefIntList_Cloud->FindFirst("missing"), nullptr);

    engine::Log::Capture log;
    // The first two texts are valid and empty, yet TotalGems is still 8 afterwards: no list is
    // replaced unless all three texts can be read.
    EXPECT_FALSE(store.LoadCloudLists("[]", "[]", "[{\"prefKey\":"));
    EXPECT_EQ(log.Count(), 1u);
    EXPECT_EQ(store.FindCloudIntData("TotalGems"), 8);

    // Empty or blank cloud text counts as an empty list here, although PrefJson::Read refuses such
    // text.
    ASSERT_TRUE(store.LoadCloudLists("", " ", "[]"));
    EXPECT_TRUE(store.prefIntList_Cloud->Empty());
}

// Despite its name, the call leaves the files on disk: it saves the current values and then
// empties the lists in memory. That save used generation 1, so the next one writes 2, and the old
// 250 is replaced by the default that the get had just stored.
TEST_F(ProgressStoreTest, DeleteFileSavesThenEmptiesTheWorkingLists) {
    store.SetInt("TotalCoins", 250);
    store.DeleteFile();
    EXPECT_NE(FileJson(store.intPath).find("TotalCoins"), std::string::npos);
    EXPECT_TRUE(store.prefIntList->Empty());
    EXPECT_TRUE(store.prefStringList->Empty());
    EXPECT_EQ(store.GetInt("TotalCoins", 130), 130);
    ASSERT_TRUE(store.SaveLocally());
    EXPECT_EQ(FileJson(store.intPath),
              R"([{"prefKey":"TotalCoins","prefValue":130},{"prefKey":"SaveGeneration","prefValue":2}])");
}

TEST_F(ProgressStoreTest, SaveDateIsTheLocalTimeOfTheSave) {
    // The 59 seconds show that the date is cut to the minute, not rounded up to 03:05.
    engine::Clock::UseFixed(DateTime(2027, 1, 2, 3, 4, 59));
    ASSERT_TRUE(store.SaveLocally());
    // The save puts the date into the working list as well as the file, so it can be read without
    // a load.
    EXPECT_EQ(store.GetString("SaveDateData", ""), "01/02/2027 03:04");
}

// One start of the game at a given distance from the last stamp. Hours from -1000 up to but not
// including 0 mean that no stamp is stored, while anything below -1000 stores a stamp in the
// future: -5000 puts it 5000 hours ahead.
struct DaysCase {
    const char* name;
    double hoursSinceStamp;  // negative: no stamp stored
    int expectedCount;
    bool restamped;
};

void PrintTo(const DaysCase& c, std::ostream* os) { *os << c.name; }

class DaysCountTest : public ProgressStoreTest, public testing::WithParamInterface<DaysCase> {};

// The count grows by at most one per call, and the stamp moves to the present when a day is
// counted or when there was no stamp. Otherwise the stamp must stay as it is, since moving it at
// each start would keep a player who starts often from reaching a full day.
TEST_P(DaysCountTest, CountsAStartADayOrMoreAfterTheLastStamp) {
    const DaysCase& c = GetParam();
    const DateTime now(2026, 12, 23, 10, 5, 0);
    const std::string oldStamp = now.AddHours(-c.hoursSinceStamp).ToRoundTrip();
    if (c.hoursSinceStamp >= 0 || c.hoursSinceStamp < -1000)
        engine::DevicePreferences::SetString("PlayCookingGameCounter", oldStamp);
    store.DaysCountPlayerPlayGame();
    EXPECT_EQ(store.GetInt("PlayGameUptoSomeDaysInsideGameRewardOnCompletingGoals", 0), c.expectedCount);
    const std::string stamp = engine::DevicePreferences::GetString("PlayCookingGameCounter", "");
    if (c.restamped) EXPECT_EQ(stamp, now.ToRoundTrip());
    else EXPECT_EQ(stamp, oldStamp);
}

// The limit is inclusive: 24 hours count and 23 do not. A gap of 24 * 9 + 1 = 217 hours still
// counts as one day, not nine. A missing stamp is written without counting, and one in the future
// is left alone.
INSTANTIATE_TEST_SUITE_P(ProgressStore, DaysCountTest,
                         testing::Values(DaysCase{"NoStampYet", -1, 0, true},
                                         DaysCase{"SameMoment", 0, 0, false},
                                         DaysCase{"TwentyThreeHours", 23, 0, false},
                                         DaysCase{"TwentyFiveHours", 25, 1, true},
                                         DaysCase{"ExactlyOneDay", 24, 1, true},
                                         DaysCase{"ManyDaysCountOnce", 24 * 9 + 1, 1, true},
                                         DaysCase{"StampInTheFuture", -5000, 0, false}),
                         [](const testing::TestParamInfo<DaysCase>& info) { return std::string(info.param.name); });

// A stamp that cannot be parsed is treated like a missing one, with a log line added: nothing is
// counted, and a readable stamp replaces it so that later starts can count again.
TEST_F(ProgressStoreTest, DaysCountWithAnUnreadableStampLogsAndStampsAgain) {
    engine::DevicePreferences::SetString("PlayCookingGameCounter", "yesterday-ish");
    engine::Log::Capture log;
    store.DaysCountPlayerPlayGame();
    EXPECT_EQ(log.Count(), 1u);
    EXPECT_EQ(store.GetInt("PlayGameUptoSomeDaysInsideGameRewardOnCompletingGoals", 0), 0);
    EXPECT_EQ(engine::DevicePreferences::GetString("PlayCookingGameCounter", ""),
              DateTime(2026, 12, 23, 10, 5, 0).ToRoundTrip());
}

}  // namespace
