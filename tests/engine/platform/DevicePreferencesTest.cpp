/*
 * Exercises a static key-value store for ints, floats and strings that lives in memory and is
 * saved to one JSON file. Setters mark it dirty, a save hands the whole content over for writing,
 * and WaitForWrites makes sure the file is there before a test looks at it. Resetting forgets the
 * memory, and the file is read again at the next access. A file that cannot be understood is moved
 * aside and the store starts empty.
 */
#include "engine/platform/DevicePreferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <thread>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "support/TempFolder.h"
#include "support/EngineTestWorld.h"

namespace {

using engine::DevicePreferences;

class DevicePreferencesTest : public testsupport::EngineTestWorld {
protected:
    void SetUp() override { DevicePreferences::ResetForTests(folder.Path()); }
    // Runs before the fixture's members are destroyed, so the store lets go of the path while the
    // folder object still exists.
    void TearDown() override { DevicePreferences::ResetForTests(""); }

    // Forgets the memory, as a new run of the app would.
    void Restart() { DevicePreferences::ResetForTests(folder.Path()); }
    std::string FilePath() const { return folder.File("device_preferences.json"); }

    TempFolder folder;
};

TEST_F(DevicePreferencesTest, MissingKeysGiveTheDefaultAndStoreNothing) {
    EXPECT_EQ(DevicePreferences::GetInt("lives", 5), 5);
    EXPECT_EQ(DevicePreferences::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(DevicePreferences::GetString("language", "English"), "English");
    EXPECT_FALSE(DevicePreferences::HasKey("lives"));
    EXPECT_FALSE(DevicePreferences::IsDirty());
}

TEST_F(DevicePreferencesTest, IntFloatAndStringOfOneKeyAreIndependent) {
    DevicePreferences::SetInt("k", 3);
    // Each kind has its own values under a key and nothing is converted: the int 3 is not seen as
    // a float, so the default comes back.
    EXPECT_EQ(DevicePreferences::GetFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(DevicePreferences::GetString("k", "none"), "none");
    DevicePreferences::SetFloat("k", 2.25f);
    DevicePreferences::SetString("k", "text");
    EXPECT_EQ(DevicePreferences::GetInt("k", 0), 3);
    EXPECT_EQ(DevicePreferences::GetFloat("k", 0), 2.25f);
    EXPECT_EQ(DevicePreferences::GetString("k", ""), "text");
    EXPECT_TRUE(DevicePreferences::HasKey("k"));
    // One delete removes the key from all three kinds.
    DevicePreferences::DeleteKey("k");
    EXPECT_FALSE(DevicePreferences::HasKey("k"));
    EXPECT_EQ(DevicePreferences::GetInt("k", -1), -1);
    EXPECT_EQ(DevicePreferences::GetString("k", "gone"), "gone");
}

TEST_F(DevicePreferencesTest, HasKeySeesEachKind) {
    DevicePreferences::SetFloat("f", 1.0f);
    // An empty string is a stored value, so HasKey must still find it.
    DevicePreferences::SetString("s", "");
    EXPECT_TRUE(DevicePreferences::HasKey("f"));
    EXPECT_TRUE(DevicePreferences::HasKey("s"));
    DevicePreferences::DeleteAll();
    EXPECT_FALSE(DevicePreferences::HasKey("f"));
    EXPECT_FALSE(DevicePreferences::HasKey("s"));
}

TEST_F(DevicePreferencesTest, NothingIsWrittenBeforeASave) {
    DevicePreferences::SetInt("a", 1);
    EXPECT_TRUE(DevicePreferences::IsDirty());
    EXPECT_FALSE(engine::AtomicFile::Exists(FilePath()));
    ASSERT_TRUE(DevicePreferences::SaveIfDirty());
    ASSERT_TRUE(DevicePreferences::WaitForWrites());
    EXPECT_TRUE(engine::AtomicFile::Exists(FilePath()));
    EXPECT_FALSE(DevicePreferences::IsDirty());
    EXPECT_EQ(DevicePreferences::FilePath(), FilePath());
}

TEST_F(DevicePreferencesTest, SaveIfDirtyWritesOnlyAfterAChange) {
    DevicePreferences::SetInt("a", 1);
    ASSERT_TRUE(DevicePreferences::SaveIfDirty());
    // Without this wait a late write could land on top of the replacement below.
    ASSERT_TRUE(DevicePreferences::WaitForWrites());
    // Replace the file behind the store's back: an idle SaveIfDirty must not touch it.
    ASSERT_TRUE(engine::AtomicFile::WriteAtomically(FilePath(), "{\"int\":{\"a\":7}}"));
    // With nothing to write the call still reports success.
    ASSERT_TRUE(DevicePreferences::SaveIfDirty());
    std::string text;
    ASSERT_TRUE(engine::AtomicFile::ReadWhole(FilePath(), text));
    EXPECT_EQ(text, "{\"int\":{\"a\":7}}");
    // A save writes the whole memory, not just the changed key, so a comes back as 1 and the 7 in
    // the replaced file is lost.
    DevicePreferences::SetInt("b", 2);
    ASSERT_TRUE(DevicePreferences::SaveIfDirty());
    Restart();
    EXPECT_EQ(DevicePreferences::GetInt("a", 0), 1);
    EXPECT_EQ(DevicePreferences::GetInt("b", 0), 2);
}

TEST_F(DevicePreferencesTest, ValuesSurviveARestartExactly) {
    // The float next to 0.1f: text with too few digits would read back as 0.1f itself, which the
    // bitwise comparison below would notice.
    const float awkward = std::nextafter(0.1f, 1.0f);
    DevicePreferences::SetInt("min", std::numeric_limits<int>::min());
    DevicePreferences::SetInt("max", std::numeric_limits<int>::max());
    DevicePreferences::SetFloat("awkward", awkward);
    DevicePreferences::SetFloat("tiny", 1e-45f);
    // JSON has no number for NaN or infinity, so these two need a form of their own in the file.
    DevicePreferences::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    DevicePreferences::SetFloat("inf", -std::numeric_limits<float>::infinity());
    DevicePreferences::SetString("stamp", "2026-12-23T10:05:11.0000000+01:00");
    DevicePreferences::SetString("text", "cr\xC3\xAApe \"quoted\"\n\t");
    ASSERT_TRUE(DevicePreferences::Save());
    Restart();
    EXPECT_EQ(DevicePreferences::GetInt("min", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(DevicePreferences::GetInt("max", 0), std::numeric_limits<int>::max());
    float read = DevicePreferences::GetFloat("awkward", 0);
    EXPECT_EQ(std::memcmp(&read, &awkward, sizeof read), 0);
    EXPECT_EQ(DevicePreferences::GetFloat("tiny", 0), 1e-45f);
    EXPECT_TRUE(std::isnan(DevicePreferences::GetFloat("nan", 0)));
    EXPECT_EQ(DevicePreferences::GetFloat("inf", 0), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(DevicePreferences::GetString("stamp", ""), "2026-12-23T10:05:11.0000000+01:00");
    EXPECT_EQ(DevicePreferences::GetString("text", ""), "cr\xC3\xAApe \"quoted\"\n\t");
}

TEST_F(DevicePreferencesTest, TextThatIsNotUtf8StillSavesAReadableFile) {
    // The byte FF cannot occur in UTF-8 and comes back as the replacement character U+FFFD (EF BF
    // BD). The literal is split because the b would otherwise be read as part of the hex escape.
    DevicePreferences::SetString("bad", "a\xff" "b");
    DevicePreferences::SetInt("kept", 4);
    ASSERT_TRUE(DevicePreferences::Save());
    Restart();
    engine::Log::Capture log;
    EXPECT_EQ(DevicePreferences::GetInt("kept", 0), 4);
    EXPECT_EQ(DevicePreferences::GetString("bad", ""), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(DevicePreferencesTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // One value of the wrong kind or an unknown section condemns the whole file. The two large
    // numbers do not fit an int: cut to 32 bits they would become 0 and -1, and as -1 is also the
    // default asked for below, the log line is what shows the refusal.
    const char* damaged[] = {
        "",
        "{\"int\":{\"a\":1}",
        "[1,2]",
        "{\"int\":[1]}",
        "{\"int\":{\"a\":\"one\"}}",
        "{\"int\":{\"a\":1.5}}",
        "{\"int\":{\"a\":4294967296}}",
        "{\"int\":{\"a\":18446744073709551615}}",
        "{\"float\":{\"a\":\"many\"}}",
        "{\"string\":{\"a\":3}}",
        "{\"colour\":{}}",
        "\xff\xfe",
    };
    for (const char* text : damaged) {
        // Must come before the file is written: the memory is dropped here, and the text is then
        // loaded by the first GetInt, inside the log capture.
        Restart();
        { std::ofstream(FilePath(), std::ios::binary) << text; }
        engine::Log::Capture log;
        EXPECT_EQ(DevicePreferences::GetInt("a", -1), -1) << text;
        EXPECT_EQ(log.Count(), 1u) << text;
        auto aside = folder.NamesStartingWith("device_preferences.json.damaged-");
        ASSERT_EQ(aside.size(), 1u) << text;
        std::string kept;
        ASSERT_TRUE(engine::AtomicFile::ReadWhole(folder.File(aside[0]), kept));
        EXPECT_EQ(kept, text);

        // A save afterwards makes a new file and leaves the damaged copy alone.
        DevicePreferences::SetInt("a", 2);
        ASSERT_TRUE(DevicePreferences::Save());
        ASSERT_TRUE(DevicePreferences::WaitForWrites());
        ASSERT_TRUE(engine::AtomicFile::ReadWhole(folder.File(aside[0]), kept));
        EXPECT_EQ(kept, text);
        // Removed so that the next round again finds exactly one copy.
        std::filesystem::remove(folder.File(aside[0]));
    }
}

// Saves killed at random moments never leave a file that loads as damaged,
// and what loads is one whole save.
TEST_F(DevicePreferencesTest, SaveKilledMidWayLeavesALoadableFile) {
    for (int round = 0; round < 10; ++round) {
        // Forgets the previous round, so that the parent loads what the child left behind and the
        // child starts from empty memory.
        Restart();
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::Log::SetEcho(false);
            // Ends only by the kill, so the child never returns into the test runner.
            for (int i = 1;; ++i) {
                // Every key of a save gets the same number, so a file mixed from two saves would
                // show up as unequal values.
                for (int k = 0; k < 200; ++k) DevicePreferences::SetInt("key" + std::to_string(k), i);
                DevicePreferences::SetString("text", std::string(2000, 'a' + i % 26));
                DevicePreferences::Save();
            }
        }
        // The pause grows from 5 to 86 ms, so the kill hits different stages of saving.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 9 * round));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so nothing writes to the file while it is read
        // below.
        waitpid(child, &status, 0);

        engine::Log::Capture log;
        // This is 0 if no save has been completed yet; the other keys then give their default 0
        // too, and the comparison still holds.
        const int first = DevicePreferences::GetInt("key0", 0);
        EXPECT_EQ(log.Count(), 0u) << "round " << round;
        for (int k = 1; k < 200; ++k) ASSERT_EQ(DevicePreferences::GetInt("key" + std::to_string(k), 0), first);
        EXPECT_TRUE(folder.NamesStartingWith("device_preferences.json.damaged-").empty());
    }
}

}  // namespace
