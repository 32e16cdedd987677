// A level (or a map) started straight from the command line skips the
// loading screen: it must still start on the stored progress, save it, and
// keep a damaged save aside instead of writing over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/GameKeys.h"
#include "model/GamePlayState.h"
#include "scenarios/BinaryRun.h"
#include "world/GameTestWorld.h"

namespace {

using binaryrun::Quote;
using binaryrun::Shell;
namespace fs = std::filesystem;

// Each run is a separate process, so the tests hand state from one to the next only through the
// `--data-dir` folder. The path is quoted for the shell, and callers append their flags with a
// leading space.
std::string Binary() { return Quote(SHORTORDER_BINARY); }

// The int a dump's progress holds under `key`, or -1 when it has none.
int ProgressInt(const nlohmann::json& dump, const std::string& key) {
    // The dump is const, so `operator[]` cannot add a missing key: the "sections", "progress" and
    // "int" levels must be present in the dump. Only the key itself may be absent.
    for (const auto& record : dump["sections"]["progress"]["int"])
        if (record["prefKey"] == key) return record["prefValue"].get<int>();
    // No test here expects -1, so an absent key fails the comparison instead of passing as a
    // stored zero.
    return -1;
}

// Binary mode keeps line endings untranslated, so the result can be compared byte for byte. A file
// that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A normal run (through the loading screen) that leaves `key` = 7 in the saved progress.
void StoreMarker(const binaryrun::TempFolder& folder, const std::string& key) {
    // The 7 must match what the test looks for later, and it differs from the -1 that ProgressInt
    // gives for an absent key.
    const std::string script = folder.Write("store.scenario", "wait 0.5\nprogress int " + key + " 7\nquit\n");
    const binaryrun::Run run =
        Shell(Binary() + " --headless --data-dir " + Quote(folder.File("data")) + " --script " + Quote(script));
    // A failed ASSERT returns from this helper only. The calling test goes on, and fails later
    // when it does not find the marker.
    ASSERT_EQ(run.exitCode, 0) << run.output;
}

TEST(CommandLineStartTest, ALevelStartedWithLevelPlaysOnTheStoredProgressAndSavesIt) {
    binaryrun::TempFolder folder("cli-level-saves");
    StoreMarker(folder, "CommandLineStartMarker");

    const binaryrun::Run level = Shell(Binary() + " --headless --level 1-1 --seconds 2 --data-dir " +
                                       Quote(folder.File("data")) + " --dump " + Quote(folder.File("level.json")));
    ASSERT_EQ(level.exitCode, 0) << level.output;
    EXPECT_EQ(level.output.find("Progress not saved"), std::string::npos) << level.output;
    const nlohmann::json during = binaryrun::ReadJson(folder.File("level.json"));
    // The marker was set by an earlier process, so a 7 here can only have come from the data
    // folder.
    EXPECT_EQ(ProgressInt(during, "CommandLineStartMarker"), 7) << "the level started on the stored progress";
    EXPECT_EQ(ProgressInt(during, "DataLoadedToServerOnce"), 1);

    // The next normal start reads what the level saved.
    const binaryrun::Run next = Shell(Binary() + " --headless --seconds 1 --data-dir " + Quote(folder.File("data")) +
                                      " --dump " + Quote(folder.File("next.json")));
    ASSERT_EQ(next.exitCode, 0) << next.output;
    const nlohmann::json after = binaryrun::ReadJson(folder.File("next.json"));
    EXPECT_EQ(ProgressInt(after, "DataLoadedToServerOnce"), 1) << "the level's start was saved";
    EXPECT_EQ(ProgressInt(after, "CommandLineStartMarker"), 7);
}

TEST(CommandLineStartTest, ALevelOfTheEventTableStartsThatEventLevel) {
    struct Case {
        const char* name;
        const char* level;
        int eventLevelNo;
    };
    // The first number of `--level` is the one expected as the event level: "3-1" gives 3 and
    // "1-1" gives 1. Two different values rule out a fixed start level.
    const Case cases[] = {{"third event level", "3-1", 3}, {"first event level", "1-1", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so progress left by the first cannot satisfy the second.
        binaryrun::TempFolder folder(std::string("cli-event-") + c.level);
        const binaryrun::Run run =
            Shell(Binary() + " --headless --scene ChristmasTableRes --level " + c.level + " --seconds 2 --data-dir " +
                  Quote(folder.File("data")) + " --dump " + Quote(folder.File("dump.json")));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("Progress not saved"), std::string::npos) << run.output;
        const nlohmann::json dump = binaryrun::ReadJson(folder.File("dump.json"));
        // The number is checked twice, in the progress and in the play state, because the dump
        // holds them in separate sections.
        EXPECT_EQ(ProgressInt(dump, GameKeys::EventLevelKey()), c.eventLevelNo);
        EXPECT_EQ(dump["sections"]["playState"]["aciveLevelNumber"], c.eventLevelNo);
    }
}

TEST(CommandLineStartTest, ADamagedSaveIsKeptAsideNotOverwrittenByALevelStartedWithLevel) {
    binaryrun::TempFolder folder("cli-level-damaged");
    const fs::path data = folder.File("data");
    // An ofstream does not create folders; without this the damaged file would silently not be
    // written.
    fs::create_directories(data);
    const std::string damaged = "this is not a save file, but the player's only copy";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the game starts.
    std::ofstream(data / "playerInt.data", std::ios::binary) << damaged;

    const binaryrun::Run run =
        Shell(Binary() + " --headless --level 1-1 --seconds 2 --data-dir " + Quote(data.string()));
    // EXPECT, not ASSERT: the checks on the kept bytes still run when the exit code is wrong.
    EXPECT_EQ(run.exitCode, 0) << "the level plays and saves once the damaged file is aside: " << run.output;
    bool kept = false;
    // The search goes by content and not by file name, so the test does not depend on what the
    // set-aside file is called. It looks only at the top level of the data folder.
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.is_regular_file() && ReadBytes(entry.path()) == damaged) kept = true;
    EXPECT_TRUE(kept) << "the damaged file's bytes are still in the data folder: " << run.output;
    EXPECT_NE(run.output.find("Damaged file"), std::string::npos) << run.output;
}

}  // namespace
