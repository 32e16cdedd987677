// The three save files as one set: generation stamps, kills between the
// renames of a save, and files that are not files at all.
#include "persistence/SaveSet.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "persistence/NrbfStringRecord.h"
#include "persistence/ProgressStore.h"
#include "support/TempFolder.h"
#include "world/GameTestWorld.h"

namespace {

using engine::AtomicFile;

// Fixture for the save set tests. Every store made by Store() works on the same temporary folder,
// so a second store sees what the first one left on disk, as a new start of the game would. The
// clock, the device preferences and the log echo are process-wide, which is why TearDown puts them
// back for the tests that follow.
class SaveSetTest : public testsupport::GameTestWorld {
protected:
    void SetUp() override {
        engine::Clock::UseFixed(engine::DateTime(2026, 12, 23, 10, 5, 0));
        engine::DevicePreferences::ResetForTests(folder.Path());
        engine::Log::SetEcho(false);
    }
    void TearDown() override {
        engine::Clock::Reset();
        engine::DevicePreferences::ResetForTests("");
        engine::Log::SetEcho(true);
    }

    // Builds the paths but does not load, so a test can place files or start a log capture first
    // and then call LoadData itself.
    std::unique_ptr<ProgressStore> Store() {
        auto store = std::make_unique<ProgressStore>();
        store->BuildPaths(folder.Path());
        return store;
    }
    // Every key of a save holds the same number, so a mixed set shows.
    static void Fill(ProgressStore& store, int value) {
        store.SetInt("TotalCoins", value);
        store.SetInt("TotalGems", value);
        store.SetFloat("MusicVolume", static_cast<float>(value));
        store.SetString("unlockMap", std::to_string(value));
    }
    // Reads one value from the int and string lists and the float entry directly, so a set put
    // together from two saves fails on at least one line. The exact float comparison holds because
    // small whole numbers convert without loss. ASSERT_NE leaves this helper only: on a missing
    // volume the string check is skipped, but the calling test goes on.
    static void ExpectOneSave(ProgressStore& store, int value) {
        EXPECT_EQ(store.FindLocalIntData("TotalCoins"), value);
        EXPECT_EQ(store.FindLocalIntData("TotalGems"), value);
        const PrefFloat* volume = store.prefFloatList->FindFirst("MusicVolume");
        ASSERT_NE(volume, nullptr);
        EXPECT_EQ(volume->prefValue, static_cast<float>(value));
        EXPECT_EQ(store.FindLocalStringData("unlockMap"), std::to_string(value));
    }
    // Wraps the JSON in the record format that the store reads, so the content is what gets tested
    // and not the wrapping. The stream is a temporary that closes at the end of the statement, so
    // the bytes are in the file before a load starts.
    void WriteFile(const std::string& name, const std::string& json) {
        std::ofstream(folder.File(name), std::ios::binary | std::ios::trunc) << NrbfStringRecord::Wrap(json);
    }

    TempFolder folder;
};

TEST_F(SaveSetTest, StampIsNotProgressAndLaterSavesCountOn) {
    auto first = Store();
    Fill(*first, 3);
    ASSERT_TRUE(first->SaveLocally());
    ASSERT_TRUE(first->SaveLocally());
    ASSERT_TRUE(first->WaitForSaves());

    auto next = Store();
    // The capture begins before the load, so a warning about the stamps of a finished save would
    // be counted here.
    engine::Log::Capture log;
    next->LoadData();
    EXPECT_EQ(log.Count(), 0u);
    ExpectOneSave(*next, 3);
    // The stamp is written into the files but taken out on load; otherwise it would turn up among
    // the player's values in all three lists.
    EXPECT_EQ(next->prefIntList->FindFirst("SaveGeneration"), nullptr);
    EXPECT_EQ(next->prefFloatList->FindFirst("SaveGeneration"), nullptr);
    EXPECT_EQ(next->prefStringList->FindFirst("SaveGeneration"), nullptr);
    ASSERT_TRUE(next->SaveLocally());
    ASSERT_TRUE(next->WaitForSaves());
    std::string bytes, text, error;
    // The raw file is read because the store hides the stamp. Two saves by the first store give
    // generations 1 and 2; the next store picks up 2 from the files and writes 3. The closing
    // bracket in the searched text also pins the stamp as the last entry of the list.
    ASSERT_TRUE(AtomicFile::ReadWhole(next->intPath, bytes));
    ASSERT_TRUE(NrbfStringRecord::Unwrap(bytes, text, error));
    EXPECT_NE(text.find(R"({"prefKey":"SaveGeneration","prefValue":3}])"), std::string::npos) << text;
}

struct KillCase {
    const char* name;
    int killBeforeRename;  // 0..2: before that rename; 3: after the last
    // Before the first rename the old files are still complete, so value 1 is read; once a rename
    // has happened, the new save wins and value 2 is read.
    int expectedValue;     // what the next start reads
    bool logged;           // the start says it finished an interrupted save
};
// GoogleTest finds this overload by argument lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class SaveSetKillTest : public SaveSetTest, public testing::WithParamInterface<KillCase> {};

// A save (value 2) over a finished one (value 1) is killed at each step of
// its renames; the next start always reads one whole save, and the newest
// whole one.
TEST_P(SaveSetKillTest, KillBetweenRenamesLeavesOneWholeSave) {
    const KillCase& c = GetParam();
    // SIGKILL ends a whole process with no cleanup, so the save runs in a child. The parent
    // survives and plays the next start of the game on the files the child left behind.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::Log::SetEcho(false);
        auto store = Store();
        Fill(*store, 1);
        store->SaveLocally();
        // The first save must be finished before the writer is swapped below, or the kill could
        // strike during value 1 and leave no complete older save to fall back on.
        store->WaitForSaves();
        Fill(*store, 2);
        const int kill = c.killBeforeRename;
        // Replaces the store's writer with the same SaveSet::Write plus a callback that gets the
        // step number. With kill at 1, step 0 passes and the first rename happens; step 1 then
        // ends the process with the float file renamed and the string and int files not.
        store->UseSetWriterForTests([kill](const SaveSnapshot& snapshot, const SaveSet::Paths& paths) {
            return SaveSet::Write(paths, snapshot, [kill](int step) {
                if (step == kill) raise(SIGKILL);
            });
        });
        store->SaveLocally();
        store->WaitForSaves();
        // Reached when no step matched the kill number. _exit skips destructors and exit handlers,
        // so the child neither removes the folder the parent still needs nor runs the remaining
        // tests. The parent then sees a normal exit and fails.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not stopped";

    engine::Log::Capture log;
    auto next = Store();
    next->LoadData();
    ExpectOneSave(*next, c.expectedValue);
    // Lines() is indexed only when something was logged, because a missing message would otherwise
    // read past the end of an empty list.
    EXPECT_EQ(log.Count(), c.logged ? 1u : 0u) << (log.Count() ? log.Lines()[0] : "");
    if (c.logged) {
        EXPECT_TRUE(log.Contains("the interrupted save 2 is read whole and finished"));
    }
    // A half-renamed set is a normal state to recover from, so the int file must not be put aside
    // as damaged.
    EXPECT_TRUE(folder.NamesStartingWith("playerInt.data.damaged").empty());

    // The start put the set right: the files alone are one whole save now.
    engine::Log::Capture again;
    auto third = Store();
    third->LoadData();
    ExpectOneSave(*third, c.expectedValue);
    EXPECT_EQ(again.Count(), 0u);
}

// The first rename decides which save survives. Killed before it, the old set is whole and nothing
// is reported. Killed after the first or second, the start completes save 2 and logs one line.
// Killed after the last, the set is already whole, so it loads quietly.
INSTANTIATE_TEST_SUITE_P(
    Renames, SaveSetKillTest,
    testing::Values(KillCase{"BeforeTheFirstRename", 0, 1, false},
                    KillCase{"BetweenFloatAndString", 1, 2, true},
                    KillCase{"BetweenStringAndInt", 2, 2, true},
                    KillCase{"AfterTheLastRename", 3, 2, false}),
    [](const testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

// Files from two saves with nothing to finish them: read as they are (losing
// nothing), with one line naming what disagrees.
TEST_F(SaveSetTest, MixedFilesWithoutTheirTemporariesAreReadAsTheyAreWithOneLine) {
    // Each file carries the stamp in the type of its own list: 5, 4.0 and "5". The int and string
    // files agree and the float file is one behind, yet the coins are still expected to load.
    WriteFile("playerInt.data", R"([{"prefKey":"TotalCoins","prefValue":5},{"prefKey":"SaveGeneration","prefValue":5}])");
    WriteFile("playerFloat.data", R"([{"prefKey":"SaveGeneration","prefValue":4.0}])");
    WriteFile("playerString.data", R"([{"prefKey":"SaveGeneration","prefValue":"5"}])");
    engine::Log::Capture log;
    auto store = Store();
    store->LoadData();
    EXPECT_EQ(store->FindLocalIntData("TotalCoins"), 5);
    ASSERT_EQ(log.Count(), 1u);
    EXPECT_TRUE(log.Contains("playerInt.data 5, playerFloat.data 4, playerString.data 5")) << log.Lines()[0];
}

// Files written before stamps existed count as one save.
TEST_F(SaveSetTest, UnstampedFilesLoadQuietly) {
    WriteFile("playerInt.data", R"([{"prefKey":"TotalCoins","prefValue":250}])");
    WriteFile("playerFloat.data", "[]");
    WriteFile("playerString.data", "[]");
    engine::Log::Capture log;
    auto store = Store();
    store->LoadData();
    EXPECT_EQ(store->FindLocalIntData("TotalCoins"), 250);
    EXPECT_EQ(log.Count(), 0u);
}

// ---------------------------------------------------------------------------
// Things that are not save files

enum class Oddity { Fifo, Folder, LinkToDevZero, TooLarge };
struct OddityCase {
    const char* name;
    Oddity oddity;
    // Text expected in the log line; for the progress file it follows directly after the file
    // name.
    const char* problem;
};
void PrintTo(const OddityCase& c, std::ostream* os) { *os << c.name; }

// Puts the chosen thing at the given path, where nothing may exist yet.
void MakeOddity(const std::string& path, Oddity oddity) {
    switch (oddity) {
        // Opening a FIFO for reading normally blocks until something opens it for writing, and
        // nothing in this test does.
        case Oddity::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
        case Oddity::Folder: std::filesystem::create_directory(path); break;
        case Oddity::LinkToDevZero: std::filesystem::create_symlink("/dev/zero", path); break;
        case Oddity::TooLarge:
            std::ofstream(path, std::ios::binary) << "x";
            // One byte over the limit is the smallest size that must be refused. The file has to
            // exist before it can be resized, which is why a single byte is written first.
            std::filesystem::resize_file(path, AtomicFile::kLargestSaveFile + 1);  // sparse: no disk used
            break;
    }
}

class SaveFileOddityTest : public SaveSetTest, public testing::WithParamInterface<OddityCase> {};

// The start neither hangs (a FIFO) nor reads without end (/dev/zero); the
// thing is kept aside as damaged and the game starts from defaults.
TEST_P(SaveFileOddityTest, ProgressFileIsKeptAsideUnread) {
    WriteFile("playerFloat.data", "[]");
    WriteFile("playerString.data", "[]");
    // The other two files are valid and empty, so the log line and the damaged copy can come only
    // from the int file.
    MakeOddity(folder.File("playerInt.data"), GetParam().oddity);
    engine::Log::Capture log;
    auto store = Store();
    store->LoadData();
    EXPECT_EQ(store->GetInt("TotalCoins", 130), 130);
    EXPECT_TRUE(log.Contains(std::string("playerInt.data ") + GetParam().problem)) << log.Lines()[0];
    EXPECT_EQ(folder.NamesStartingWith("playerInt.data.damaged-").size(), 1u);
    // Putting the thing aside frees the real file name, so saving stays open and the save below
    // must reach the disk.
    EXPECT_FALSE(store->SaveBlocked());
    ASSERT_TRUE(store->SaveLocally());
    EXPECT_TRUE(store->WaitForSaves());
}

TEST_P(SaveFileOddityTest, DevicePreferencesFileIsKeptAsideUnread) {
    // SetUp has already pointed the preferences at this folder, before the odd file existed. The
    // test therefore relies on the file being read at first use, in GetInt below, and not at the
    // reset.
    MakeOddity(folder.File("device_preferences.json"), GetParam().oddity);
    engine::Log::Capture log;
    EXPECT_EQ(engine::DevicePreferences::GetInt("SoundState", 1), 1);
    EXPECT_TRUE(log.Contains(GetParam().problem)) << (log.Count() ? log.Lines()[0] : "");
    EXPECT_EQ(folder.NamesStartingWith("device_preferences.json.damaged-").size(), 1u);
    engine::DevicePreferences::SetInt("SoundState", 0);
    ASSERT_TRUE(engine::DevicePreferences::Save());
    EXPECT_TRUE(engine::DevicePreferences::WaitForWrites());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SaveFileOddityTest,
    testing::Values(OddityCase{"Fifo", Oddity::Fifo, "is not a regular file"},
                    OddityCase{"Folder", Oddity::Folder, "is a folder, not a file"},
                    OddityCase{"LinkToDevZero", Oddity::LinkToDevZero, "is not a regular file"},
                    OddityCase{"LargerThan16MB", Oddity::TooLarge, "is too large"}),
    [](const testing::TestParamInfo<OddityCase>& info) { return std::string(info.param.name); });

}  // namespace
