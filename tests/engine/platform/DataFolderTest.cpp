/*
 * Checks where saved data and read-only assets are looked up. Set, environment variables and
 * built-in defaults compete in a fixed order, and Path also creates the chosen data folder. The
 * tests redirect the variables to a temporary folder, so the results don't depend on the user's
 * own settings.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "PlatformTestSupport.h"
#include "engine/platform/BuildPaths.h"

using engine::DataFolder;
using engine::Log;
using platform_test::ScopedEnv;
using platform_test::TempFolder;

class DataFolderTest : public platform_test::PlatformTest {
protected:
    TempFolder temp;
};

TEST_F(DataFolderTest, ChoosesTheFirstConfiguredPlace) {
    const std::string home = temp.File("home"), xdg = temp.File("xdg"), env = temp.File("env"),
                      set = temp.File("set");
    ScopedEnv homeVar("HOME", home.c_str());
    struct Case {
        const char* xdgValue;
        const char* envValue;
        const char* setValue;
        std::string expected;
    };
    // Set wins over SHORTORDER_DATA_DIR, which wins over XDG_DATA_HOME, with HOME last. The first
    // two are used as they are, the others get a subfolder appended. An empty value counts as not
    // set.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, home + "/.local/share/shortorder"},
        {"", "", "", home + "/.local/share/shortorder"},
        {xdg.c_str(), nullptr, nullptr, xdg + "/shortorder"},
        {xdg.c_str(), env.c_str(), nullptr, env},
        {xdg.c_str(), env.c_str(), set.c_str(), set},
        {nullptr, nullptr, set.c_str(), set},
    };
    for (const Case& c : cases) {
        ScopedEnv xdgVar("XDG_DATA_HOME", c.xdgValue);
        ScopedEnv envVar("SHORTORDER_DATA_DIR", c.envValue);
        // Set is static, so a case without a value must pass an empty one to clear the previous
        // case's choice.
        DataFolder::Set(c.setValue ? c.setValue : "");
        EXPECT_EQ(DataFolder::Path(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << c.expected;
    }
}

TEST_F(DataFolderTest, FileJoinsNamesInsideTheFolder) {
    DataFolder::Set(temp.Path() + "/data/");
    EXPECT_EQ(DataFolder::File("playerInt.data"), temp.Path() + "/data/playerInt.data");
    DataFolder::Set(temp.Path() + "/data");
    EXPECT_EQ(DataFolder::File("playerInt.data"), temp.Path() + "/data/playerInt.data");
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsReportedOnce) {
    // A regular file in the parent's place makes creating the folder fail. Path still returns the
    // wanted name, and the second call adds no log line.
    temp.Write("blocker", "a file where a folder should go");
    const std::string impossible = temp.File("blocker/data");
    DataFolder::Set(impossible);
    Log::Capture capture;
    EXPECT_EQ(DataFolder::Path(), impossible);
    EXPECT_EQ(DataFolder::Path(), impossible);
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_NE(capture.Lines()[0].find(impossible), std::string::npos);
}

TEST_F(DataFolderTest, AssetsComeFromTheBuildOrTheEnvironment) {
    {
        ScopedEnv unset("SHORTORDER_ASSET_DIR", nullptr);
        EXPECT_EQ(DataFolder::AssetFolder(), engine::BuildPaths::AssetFolder());
        EXPECT_TRUE(std::filesystem::is_regular_file(DataFolder::AssetPath("text/English.json")));
    }
    ScopedEnv env("SHORTORDER_ASSET_DIR", temp.Path().c_str());
    // French.json is not created here: AssetPath joins names without asking whether the file
    // exists.
    EXPECT_EQ(DataFolder::AssetPath("text/French.json"), temp.Path() + "/text/French.json");
}
