#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "persistence/ProgressStore.h"
#include "support/TempFolder.h"

namespace {

constexpr int kKeys = 300;

// Runs saves in a child process forever; every save writes generation `i`
// under every key, so a file from one whole save holds one value throughout.
[[noreturn]] void SaveForever(const std::string& folder) {
    engine::Log::SetEcho(false);
    ProgressStore store;
    store.BuildPaths(folder);
    for (int i = 1;; ++i) {
        for (int k = 0; k < kKeys; ++k) {
            store.SetInt("int" + std::to_string(k), i);
            store.SetFloat("float" + std::to_string(k), static_cast<float>(i));
        }
        store.SetString("text", std::string(500 + i % 100, 'a' + i % 26));
        store.SaveLocally();
    }
}

// What the next start finds: true when a whole save was loaded, false for a
// first install. Fails the test when anything loads as damaged or when the
// files come from different saves. A kill between the renames of a save
// leaves its remaining files under their temporary names; the start then
// finishes that save and says so in one line, which is the only line allowed.
bool CheckNextStart(const TempFolder& folder) {
    engine::Log::Capture log;
    ProgressStore store;
    store.BuildPaths(folder.Path());
    const bool hadInts = std::filesystem::exists(store.intPath);
    store.LoadData();
    EXPECT_TRUE(folder.NamesStartingWith("playerInt.data.damaged").empty());
    if (!hadInts) return false;
    const bool finished = log.Count() == 1 && log.Contains("the interrupted save");
    EXPECT_TRUE(log.Count() == 0 || finished) << log.Lines()[0];
    const int generation = store.FindLocalIntData("int0");
    EXPECT_GT(generation, 0);
    for (int k = 1; k < kKeys; ++k) EXPECT_EQ(store.FindLocalIntData("int" + std::to_string(k)), generation);
    const PrefFloat* first = store.prefFloatList->FindFirst("float0");
    EXPECT_NE(first, nullptr);
    // The int and float files hold the same save.
    if (first) {
        EXPECT_EQ(first->prefValue, static_cast<float>(generation));
        for (int k = 1; k < kKeys; ++k) {
            EXPECT_EQ(store.prefFloatList->FindFirst("float" + std::to_string(k))->prefValue, first->prefValue);
        }
    }
    EXPECT_TRUE(store.FindLocalStringData("text").has_value());
    return true;
}

pid_t StartSaving(const std::string& folder) {
    pid_t child = fork();
    if (child == 0) SaveForever(folder);
    return child;
}

void KillAfter(pid_t child, std::chrono::microseconds delay) {
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
}

TEST(ProgressStoreKill, SavesKilledAtAnyMomentNeverLeaveADamagedSet) {
    TempFolder folder;
    engine::Clock::UseFixed(engine::DateTime(2026, 12, 23, 10, 5, 0));
    for (int round = 0; round < 15; ++round) {
        pid_t child = StartSaving(folder.Path());
        ASSERT_GT(child, 0);
        KillAfter(child, std::chrono::microseconds(2000 + 3700 * round));
        SCOPED_TRACE("round " + std::to_string(round));
        CheckNextStart(folder);
    }
    engine::Clock::Reset();
}

// The very first save of an install cut short leaves either no progress or
// a whole set, never a set that loads as damaged.
TEST(ProgressStoreKill, FirstSaveKilledLeavesNoProgressOrAWholeSet) {
    engine::Clock::UseFixed(engine::DateTime(2026, 12, 23, 10, 5, 0));
    int loaded = 0;
    for (int round = 0; round < 20; ++round) {
        TempFolder folder;
        pid_t child = StartSaving(folder.Path());
        ASSERT_GT(child, 0);
        // The last round waits long enough for a whole save even on a busy machine.
        KillAfter(child, round == 19 ? std::chrono::microseconds(2'000'000) : std::chrono::microseconds(300 * round));
        SCOPED_TRACE("round " + std::to_string(round));
        loaded += CheckNextStart(folder);
    }
    // Later rounds give the child time for at least one whole save.
    EXPECT_GT(loaded, 0);
    engine::Clock::Reset();
}

}  // namespace
