/*
 * Checks that LevelLibrary turns a scene's JSON file into sub-levels the game can start, and that
 * a file it refuses gives null plus a reason. The fixture gives a test its own empty temp folder;
 * the test writes "<scene>.json" files there, builds a library over the folder and asks for levels
 * by scene name, level and sub-level, the last two counted from 1. Results are compared by address
 * as well as by content, because callers keep pointers into the library. Refusals are read back
 * through the issue list and the captured log.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/platform/Log.h"
#include "level/LevelLibrary.h"
#include "world/GameTestWorld.h"

namespace {

namespace fs = std::filesystem;

// Valid for table 1: one level with two sub-levels, the first aiming at coins and the second at
// dishes. The same text is refused under a scene that belongs to another table.
const char* const kSmallBreakfast = R"({"tableNo": 1, "levels": [
  {"subLevels": [
    {"levelTime": 60, "coins": 10, "customerDataList": [{"serveItems": ["crape"]}]},
    {"levelTime": 0, "dishes": 2, "haveKey": true, "customerDataList": [{"serveItems": ["drink"]}]}
  ]}]})";

class LevelLibraryTest : public testsupport::GameTestWorld {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run at the same time out of
        // each other's files.
        folder = fs::temp_directory_path() /
                 ("shortorder_levels_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that died before TearDown may have left files under the same name.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    void Write(const std::string& scene, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the library reads it. Writing a scene again replaces its old text.
        std::ofstream(folder / (scene + ".json"), std::ios::binary) << text;
    }

    static bool HasIssue(const std::vector<LevelIssue>& issues, const std::string& path,
                         const std::string& reason) {
        for (const LevelIssue& issue : issues) {
            // The path must match exactly, the reason only in part; an issue that is not an error
            // does not count.
            if (issue.isError && issue.path == path && issue.reason.find(reason) != std::string::npos)
                return true;
        }
        return false;
    }

    fs::path folder;
};

TEST_F(LevelLibraryTest, ReadsAFileOnceAndKeepsItsLevelsInPlace) {
    Write("BreakFastRes", kSmallBreakfast);
    LevelLibrary library(folder);
    const RestLevels* levels = library.Levels("BreakFastRes");
    ASSERT_NE(levels, nullptr);
    const SubLevels* second = library.Find("BreakFastRes", 1, 2);
    // Compares addresses, not contents: level 1, sub-level 2 is levels[0].subLevels[1].
    ASSERT_EQ(second, &levels->levels[0].subLevels[1]);
    EXPECT_EQ(second->dishes, 2);

    // The file is not read again: what the play state points at stays put
    // even if the file changes or breaks while the game runs.
    Write("BreakFastRes", "{ broken");
    EXPECT_EQ(library.Levels("BreakFastRes"), levels);
    EXPECT_EQ(library.Find("BreakFastRes", 1, 2), second);
    // Sub-level 3 and level 2 are each one past the end of this file.
    EXPECT_EQ(library.Find("BreakFastRes", 1, 3), nullptr);
    EXPECT_EQ(library.Find("BreakFastRes", 2, 1), nullptr);
}

TEST_F(LevelLibraryTest, BrokenFileStartsNothingAndIsLoggedOnce) {
    // Sets both coins and dishes, while a sub-level must have exactly one such target.
    Write("BreakFastRes",
          R"({"tableNo": 1, "levels": [{"subLevels": [{"levelTime": 60, "coins": 5, "dishes": 5,
              "customerDataList": [{"serveItems": ["crape"]}]}]}]})");
    LevelLibrary library(folder);
    engine::Log::Capture log;
    EXPECT_EQ(library.Levels("BreakFastRes"), nullptr);
    EXPECT_EQ(library.Find("BreakFastRes", 1, 1), nullptr);
    EXPECT_EQ(library.Levels("BreakFastRes"), nullptr);

    EXPECT_TRUE(HasIssue(library.Issues("BreakFastRes"), "levels[0].subLevels[0]", "exactly one"));
    std::size_t reasonLines = 0;
    for (const std::string& line : log.Lines()) {
        if (line.find("BreakFastRes.json: levels[0].subLevels[0]: exactly one") != std::string::npos)
            ++reasonLines;
    }
    // Three lookups hit the broken file, yet its reason is logged once: a failed load is
    // remembered like a good one.
    EXPECT_EQ(reasonLines, 1u);
    EXPECT_TRUE(log.Contains("levels of BreakFastRes cannot start"));
}

TEST_F(LevelLibraryTest, FilesThatCannotServeTheirSceneLoadNothing) {
    struct Case {
        const char* scene;
        const char* text;  // nullptr: no file
        // An empty path means that the issue concerns the file or the scene name as a whole, not a
        // field inside it.
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {"SeaFoodRes", nullptr, "", "cannot open"},
        {"BurgerShopRes", kSmallBreakfast, "tableNo", "BurgerShopRes is table 2"},
        {"../BreakFastRes", nullptr, "", "not a level scene name"},
        {"", nullptr, "", "not a level scene name"},
    };
    Write("BurgerShopRes", kSmallBreakfast);
    LevelLibrary library(folder);
    engine::Log::Capture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(library.Levels(c.scene), nullptr);
        EXPECT_TRUE(HasIssue(library.Issues(c.scene), c.path, c.reason));
    }
}

TEST_F(LevelLibraryTest, EventTableSceneTrustsItsFile) {
    Write("ChristmasRes", R"({"tableNo": 5, "levels": [{"subLevels": [
        {"levelTime": 45, "thumbsUp": 3, "customerDataList": [{"serveItems": ["cakeChocoGift", "juice"]}]}]}]})");
    LevelLibrary library(folder);
    const SubLevels* first = library.Find("ChristmasRes", 1, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->tableNo, 5);
    // The file gives no asset name; it is put together from table 5, level 1 and sub-level 1.
    EXPECT_EQ(first->assetName, "Rest5_Level1_1");
}

}  // namespace
