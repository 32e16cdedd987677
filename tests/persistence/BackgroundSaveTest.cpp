// Saving off the frame: the frame takes the snapshot, the writer thread
// writes it; what that guarantees to the game.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "persistence/GameProgressSavor.h"
#include "persistence/ProgressStore.h"
#include "support/TempFolder.h"
#include "world/GameTestWorld.h"

namespace {

using namespace std::chrono_literals;

// A disk that takes as long as the test wants: every write waits until the
// test opens the gate (or 10 s, which counts as a failure of the test: it
// means the caller waited for the disk).
class SlowDisk {
public:
    ProgressStore::SetWriter Writer() {
        return [this](const SaveSnapshot& snapshot, const SaveSet::Paths& paths) {
            std::unique_lock lock(mutex_);
            generations_.push_back(snapshot.Generation());
            writing_ = true;
            changed_.notify_all();
            if (!changed_.wait_for(lock, 10s, [&] { return open_; })) timedOut_ = true;
            writing_ = false;
            lock.unlock();
            return SaveSet::Write(paths, snapshot);
        };
    }
    void WaitUntilWriting() {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 10s, [&] { return writing_; });
    }
    bool Writing() {
        std::lock_guard lock(mutex_);
        return writing_;
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    bool TimedOut() {
        std::lock_guard lock(mutex_);
        return timedOut_;
    }
    std::vector<int> Generations() {
        std::lock_guard lock(mutex_);
        return generations_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false, writing_ = false, timedOut_ = false;
    std::vector<int> generations_;
};

// Asks for a save in its frame update, as the game's save moments do.
class SavesInItsUpdate : public engine::Component {
    ENGINE_COMPONENT(SavesInItsUpdate)
public:
    int coins = 0;
    void OnUpdate() override {
        if (coins == 0 || !GameProgressSavor::instance) return;
        GameProgressSavor::instance->SetInt("TotalCoins", coins);
        GameProgressSavor::instance->SaveLocally();
        coins = 0;
    }
};

class BackgroundSaveTest : public testsupport::GameTestWorld {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::DataFolder::Set(folder.Path());
        engine::Clock::UseFixed(engine::DateTime(2026, 12, 23, 10, 5, 0));
        engine::DevicePreferences::ResetForTests(folder.Path());
        world = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        disk.Open();
        world.reset();
        GameProgressSavor::DestroyForTests();
        engine::DataFolder::Reset();
        engine::Clock::Reset();
        engine::DevicePreferences::ResetForTests("");
        engine::Log::SetEcho(true);
    }

    int StoredCoins() {
        engine::BackgroundWriter::FlushAll();
        ProgressStore next;
        next.BuildPaths(folder.Path());
        next.LoadData();
        return next.FindLocalIntData("TotalCoins");
    }

    // A store on the slow disk whose first save (of `coins`) is being written.
    std::unique_ptr<ProgressStore> StoreWritingItsFirstSave(int coins) {
        auto store = std::make_unique<ProgressStore>();
        store->BuildPaths(folder.Path());
        store->UseSetWriterForTests(disk.Writer());
        store->SetInt("TotalCoins", coins);
        EXPECT_TRUE(store->SaveLocally());
        disk.WaitUntilWriting();
        return store;
    }

    TempFolder folder;
    SlowDisk disk;
    std::unique_ptr<engine::Engine> world;
};

TEST_F(BackgroundSaveTest, ASaveRequestedInAFrameNeverHoldsTheFrameOnTheDisk) {
    GameProgressSavor* savor = world->CreateObject("GameProgressSavor")->AddComponent<GameProgressSavor>();
    auto* saver = world->CreateObject("Saver")->AddComponent<SavesInItsUpdate>();
    world->Step(1.0f / 60);  // the load
    savor->store.UseSetWriterForTests(disk.Writer());

    saver->coins = 250;
    world->Step(1.0f / 60);  // the frame that saves
    disk.WaitUntilWriting();
    // The frame is over while the disk is still busy with its save.
    EXPECT_TRUE(disk.Writing());
    world->Step(1.0f / 60);
    EXPECT_TRUE(disk.Writing());
    disk.Open();
    EXPECT_TRUE(savor->store.WaitForSaves());
    EXPECT_FALSE(disk.TimedOut());
    EXPECT_EQ(StoredCoins(), 250);
}

// Saves asked for while one is written are coalesced into the newest, which
// follows it: nothing lost, nothing out of order.
TEST_F(BackgroundSaveTest, SavesDuringAWriteCoalesceIntoTheNewestInOrder) {
    auto store = StoreWritingItsFirstSave(1);
    for (int coins = 2; coins <= 4; ++coins) {
        store->SetInt("TotalCoins", coins);
        ASSERT_TRUE(store->SaveLocally());
    }
    disk.Open();
    ASSERT_TRUE(store->WaitForSaves());
    EXPECT_EQ(disk.Generations(), (std::vector<int>{1, 4}));
    EXPECT_EQ(StoredCoins(), 4);
}

// The snapshot is the store as it was when the save was asked for; changes
// made while the disk is busy go into the next save, not this one.
TEST_F(BackgroundSaveTest, TheSnapshotIsTakenWhenTheSaveIsAskedFor) {
    auto store = StoreWritingItsFirstSave(10);
    store->SetInt("TotalCoins", 99);
    disk.Open();
    ASSERT_TRUE(store->WaitForSaves());
    EXPECT_EQ(StoredCoins(), 10);
}

// The end of a run waits for the last write, whatever the scene.
TEST_F(BackgroundSaveTest, QuittingWaitsForTheLastWrite) {
    GameProgressSavor* savor = world->CreateObject("GameProgressSavor")->AddComponent<GameProgressSavor>();
    world->Step(1.0f / 60);
    std::atomic<bool> written{false};
    savor->store.UseSetWriterForTests([&](const SaveSnapshot& snapshot, const SaveSet::Paths& paths) {
        std::this_thread::sleep_for(200ms);
        const std::string cause = SaveSet::Write(paths, snapshot);
        written = true;
        return cause;
    });
    savor->SetInt("TotalCoins", 77);
    world->Quit();  // focus lost: the save is asked for
    EXPECT_EQ(engine::BackgroundWriter::FinishRun(0), 0);
    EXPECT_TRUE(written);
    savor->store.UseSetWriterForTests({});
    EXPECT_EQ(StoredCoins(), 77);
}

}  // namespace
