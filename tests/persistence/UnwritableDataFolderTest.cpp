// A data folder the game cannot write: loud once, then patient.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "persistence/ProgressStore.h"
#include "persistence/SaveProblemNotice.h"
#include "support/LockFolder.h"
#include "support/TempFolder.h"

namespace {

using engine::AtomicFile;
using engine::BackgroundWriter;
using engine::DevicePreferences;

// The first two make the path itself unusable, the third takes away the right to write, and the
// last leaves the folder intact while the writes fail.
enum class Trouble { FileInPlaceOfTheFolder, FolderUnderAFile, ReadOnlyFolder, FullDisk };
struct TroubleCase {
    const char* name;
    Trouble trouble;
};
void PrintTo(const TroubleCase& c, std::ostream* os) { *os << c.name; }

// Runs the same story for each kind of trouble: SetUp breaks the data folder, the test plays and
// fails to save, then Mend repairs the folder in the middle of the test and the waiting saves must
// go through.
class UnwritableDataFolderTest : public testing::TestWithParam<TroubleCase> {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Clock::UseFixed(engine::DateTime(2026, 12, 23, 10, 5, 0));
        data = folder.File("data");
        switch (GetParam().trouble) {
            case Trouble::FileInPlaceOfTheFolder: std::ofstream(data) << "not a folder"; break;
            case Trouble::FolderUnderAFile:
                std::ofstream(folder.File("blocker")) << "a file";
                // The path runs through a regular file, so the folder cannot even be created until
                // Mend removes the blocker.
                data = folder.File("blocker/data");
                break;
            case Trouble::ReadOnlyFolder:
                std::filesystem::create_directory(data);
                // GTEST_SKIP returns from SetUp at once and the test body is not run, but TearDown
                // still is. The flag is set after this line, so Mend does not try to unlock a
                // folder that was not locked.
                if (!LockFolder(data, true)) GTEST_SKIP() << "cannot make a folder read-only here";
                locked = true;
                break;
            case Trouble::FullDisk:
                std::filesystem::create_directory(data);
                // Simulates the full disk by having writes report ENOSPC, so no space is really
                // used up.
                AtomicFile::FailWritesForTests(ENOSPC);
                break;
        }
        DevicePreferences::ResetForTests(data);
    }
    void TearDown() override {
        // The repair comes first, so that the store is destroyed and the temporary folder removed
        // while the folder can be written again.
        Mend();
        store.reset();
        DevicePreferences::ResetForTests("");
        engine::Clock::Reset();
        engine::Log::SetEcho(true);
    }
    // Makes the folder writable again.
    void Mend() {
        // Runs twice in a passing test, once in the body and once in TearDown. The flag and the
        // is_directory checks make the second call harmless; without them it would try to remove
        // the folder that now holds the saved files.
        AtomicFile::FailWritesForTests(0);
        if (locked) LockFolder(data, false);
        locked = false;
        if (GetParam().trouble == Trouble::FileInPlaceOfTheFolder && !std::filesystem::is_directory(data)) {
            std::filesystem::remove(data);
            std::filesystem::create_directory(data);
        }
        if (GetParam().trouble == Trouble::FolderUnderAFile && !std::filesystem::is_directory(data)) {
            std::filesystem::remove(folder.File("blocker"));
            std::filesystem::create_directories(data);
        }
    }
    // The cause depends on the kind of trouble and on the platform, so one of several system error
    // texts is enough.
    static bool NamesTheCause(const std::string& line) {
        for (const char* cause : {"Not a directory", "Permission denied", "Operation not permitted",
                                  "Read-only file system", "No space left on device"})
            if (line.find(cause) != std::string::npos) return true;
        return false;
    }

    TempFolder folder;
    std::string data;
    bool locked = false;
    std::unique_ptr<ProgressStore> store = std::make_unique<ProgressStore>();
};

TEST_P(UnwritableDataFolderTest, FailedSavesAreLoggedOnceShownAndFailTheRun) {
    store->BuildPaths(data);
    // Loads before the capture starts, so whatever the load reports about the folder is not
    // counted among the two lines expected below.
    store->LoadData();
    engine::Log::Capture log;
    // A minute of play at 60 frames a second: the device preferences change
    // every frame, the progress is saved every second.
    for (int frame = 0; frame < 3600; ++frame) {
        // The value differs on every frame, so there is something new to write each time.
        DevicePreferences::SetInt("LivesClock", frame);
        DevicePreferences::SaveIfDirty();
        // True for frames 0, 60 and so on up to 3540, which makes 60 saves in the minute.
        if (frame % 60 == 0) {
            store->SetInt("TotalCoins", frame);
            // Success here means that the save was accepted, not that it reached the disk. The
            // failed write shows up later, in WaitForSaves.
            ASSERT_TRUE(store->SaveLocally());
        }
    }
    EXPECT_FALSE(store->WaitForSaves());
    EXPECT_FALSE(DevicePreferences::WaitForWrites());
    const auto lines = log.Lines();
    // One line for the progress and one for the preferences, although 60 saves and 3600 preference
    // changes were asked for.
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) EXPECT_TRUE(NamesTheCause(line)) << line;
    EXPECT_TRUE(log.Contains("Progress cannot be saved"));
    EXPECT_TRUE(log.Contains("Device preferences cannot be saved"));
    EXPECT_LT(store->Writer().Attempts(), 10u);  // patient: not once per save asked for

    // The player sees one line.
    engine::Engine world;
    engine::SceneObject* object = world.CreateObject("SaveProblemNotice");
    auto* text = object->AddComponent<engine::Text>();
    auto* notice = object->AddComponent<SaveProblemNotice>();
    notice->line = text;
    // The notice updates its text during a step of the world, so one frame has to pass after each
    // change of state before the text is checked.
    world.Step(1.0f / 60);
    EXPECT_EQ(text->text, "Progress cannot be saved");

    // A headless run that ends like this exits 1 and says why.
    testing::internal::CaptureStderr();
    // The run itself reports 0 for success, and the unsaved data turns that into 1. The message
    // goes to stderr, so the call sits between the start and the end of the capture.
    EXPECT_EQ(BackgroundWriter::FinishRun(0), 1);
    const std::string printed = testing::internal::GetCapturedStderr();
    // The name stops at "/player", the part shared by the three progress files, so the check does
    // not depend on which of them failed.
    EXPECT_NE(printed.find("Not saved: Progress: could not write " + data + "/player"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Not saved: Device preferences: could not write " + data + "/device_preferences.json"),
              std::string::npos)
        << printed;

    // Once the folder can be written again, the next tries go through.
    Mend();
    // No new save is asked for after the repair. The store must have kept the last failed one and
    // written it now.
    EXPECT_TRUE(store->WaitForSaves());
    EXPECT_TRUE(DevicePreferences::WaitForWrites());
    EXPECT_TRUE(log.Contains("Progress saved again"));
    world.Step(1.0f / 60);
    EXPECT_EQ(text->text, "");
    auto next = std::make_unique<ProgressStore>();
    next->BuildPaths(data);
    next->LoadData();
    // The newest save has to survive, not the first that failed: 3540 is the last multiple of 60
    // below 3600.
    EXPECT_EQ(next->FindLocalIntData("TotalCoins"), 3540);
}

INSTANTIATE_TEST_SUITE_P(Folders, UnwritableDataFolderTest,
                         testing::Values(TroubleCase{"FileInPlaceOfTheFolder", Trouble::FileInPlaceOfTheFolder},
                                         TroubleCase{"FolderUnderAFile", Trouble::FolderUnderAFile},
                                         TroubleCase{"ReadOnlyFolder", Trouble::ReadOnlyFolder},
                                         TroubleCase{"FullDisk", Trouble::FullDisk}),
                         [](const testing::TestParamInfo<TroubleCase>& info) { return std::string(info.param.name); });

}  // namespace
