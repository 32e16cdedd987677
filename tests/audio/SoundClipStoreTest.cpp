#include "audio/SoundClipStore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include "world/GameTestWorld.h"

namespace {

// A maker that counts what it makes and on which thread, and that holds the
// clip "slow" until the test lets it go.
class FakeMaker {
public:
    SoundClipStore::Samples16 Make(const std::string& name, float pitch) {
        {
            std::lock_guard lock(mutex_);
            ++made_[name];
            threads_[name] = std::this_thread::get_id();
        }
        if (name == "slow") {
            slowStarted_ = true;
            while (!slowReleased_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The length tells the clips apart: name length times 100, per pitch.
        return SoundClipStore::Samples16(name.size() * 100 + static_cast<size_t>(pitch * 10), 7);
    }
    int Count(const std::string& name) {
        std::lock_guard lock(mutex_);
        return made_[name];
    }
    std::thread::id Thread(const std::string& name) {
        std::lock_guard lock(mutex_);
        return threads_[name];
    }
    void WaitUntilSlowStarted() {
        while (!slowStarted_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void ReleaseSlow() { slowReleased_ = true; }

private:
    std::mutex mutex_;
    std::map<std::string, int> made_;
    std::map<std::string, std::thread::id> threads_;
    std::atomic<bool> slowStarted_{false};
    std::atomic<bool> slowReleased_{false};
};

class SoundClipStoreTest : public testsupport::GameTestWorld {
protected:
    void TearDown() override {
        maker.ReleaseSlow();  // a failed check must not leave the thread stuck
        store.reset();
    }
    void WaitUntilMade(const std::string& name) {
        for (int i = 0; i < 10000 && !store->IsMade(name); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    FakeMaker maker;
    std::unique_ptr<SoundClipStore> store = std::make_unique<SoundClipStore>(
        [this](const std::string& name, float pitch) { return maker.Make(name, pitch); });
};

TEST_F(SoundClipStoreTest, ClipsAreMadeOnceAndKeptPerNameAndPitch) {
    EXPECT_EQ(store->Samples("ding").size(), 410u);
    EXPECT_EQ(store->Samples("ding").size(), 410u);
    EXPECT_EQ(store->Samples("ding", 2.0f).size(), 420u);
    EXPECT_EQ(maker.Count("ding"), 2) << "once at each pitch";
    EXPECT_EQ(maker.Thread("ding"), std::this_thread::get_id()) << "not prefetched: made on the spot";
    EXPECT_TRUE(store->IsMade("ding", 2.0f));
    EXPECT_FALSE(store->IsMade("dong"));
    EXPECT_EQ(store->Bytes(), (410u + 420u) * sizeof(int16_t));

    store->Prefetch({"ding"});  // made already: nothing to do
    EXPECT_EQ(maker.Count("ding"), 2);
}

TEST_F(SoundClipStoreTest, PrefetchedClipsAreMadeInTheBackgroundAndNotAgain) {
    store->Prefetch({"map", "table", "map"});
    WaitUntilMade("map");
    WaitUntilMade("table");
    ASSERT_TRUE(store->IsMade("map"));
    ASSERT_TRUE(store->IsMade("table"));
    EXPECT_NE(maker.Thread("map"), std::this_thread::get_id());
    EXPECT_EQ(store->Samples("map").size(), 310u);
    EXPECT_EQ(maker.Count("map"), 1) << "asked twice, made once";
    EXPECT_EQ(maker.Count("table"), 1);

    // The thread ended with its list; the next list starts a new one.
    store->Prefetch({"later"});
    WaitUntilMade("later");
    EXPECT_EQ(maker.Count("later"), 1);
}

TEST_F(SoundClipStoreTest, AClipTheThreadIsMakingIsWaitedForAndAQueuedOneIsMadeOnTheSpot) {
    store->Prefetch({"slow", "queued"});
    maker.WaitUntilSlowStarted();

    // Still in the thread's list: the caller makes it rather than wait.
    EXPECT_EQ(store->Samples("queued").size(), 610u);
    EXPECT_EQ(maker.Thread("queued"), std::this_thread::get_id());

    // Being made: the caller waits for the thread's samples.
    auto waiting = std::async(std::launch::async, [this] { return store->Samples("slow").size(); });
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
        << "no half-made clip is handed out";
    maker.ReleaseSlow();
    EXPECT_EQ(waiting.get(), 410u);
    EXPECT_EQ(maker.Count("slow"), 1);
    EXPECT_EQ(maker.Count("queued"), 1) << "the thread does not make it again";
}

TEST_F(SoundClipStoreTest, AForkedChildMakesWhatTheThreadHadInHandItself) {
    store->Prefetch({"slow", "queued"});
    maker.WaitUntilSlowStarted();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        alarm(20);  // a child stuck waiting for a thread it does not have fails the test
        maker.ReleaseSlow();
        const bool ok = store->Samples("slow").size() == 410u && store->Samples("queued").size() == 610u;
        _exit(ok ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "the child hung or crashed (signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0)
                                   << ")";
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // The parent's thread carries on as before.
    maker.ReleaseSlow();
    EXPECT_EQ(store->Samples("slow").size(), 410u);
    EXPECT_EQ(maker.Count("slow"), 1);
}

}  // namespace
