#include "engine/platform/BackgroundWriter.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/Log.h"
#include "support/EngineTestWorld.h"

namespace {

using engine::BackgroundWriter;
using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A door a job waits at until the test opens it (or 10 s pass, which the
// test then reports: it means somebody waited for the job to finish).
class Gate {
public:
    // True when opened, false when it timed out.
    bool Wait() {
        std::unique_lock lock(mutex_);
        waiting_ = true;
        changed_.notify_all();
        const bool opened = changed_.wait_for(lock, 10s, [&] { return open_; });
        waiting_ = false;
        return opened;
    }
    void WaitUntilSomeoneWaits() {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 10s, [&] { return waiting_; });
    }
    bool SomeoneWaits() {
        std::lock_guard lock(mutex_);
        return waiting_;
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    bool waiting_ = false;
};

// What the jobs of a test did, in order.
struct Journal {
    std::mutex mutex;
    std::vector<int> runs;
    std::vector<SteadyClock::time_point> times;
    void Note(int id) {
        std::lock_guard lock(mutex);
        runs.push_back(id);
        times.push_back(SteadyClock::now());
    }
    std::vector<int> Runs() {
        std::lock_guard lock(mutex);
        return runs;
    }
};

class BackgroundWriterTest : public testsupport::EngineTestWorld {
protected:
    engine::Log::Capture log;
};

TEST_F(BackgroundWriterTest, SubmitReturnsWhileTheJobIsStillWriting) {
    Gate gate;
    std::atomic<bool> timedOut{false};
    BackgroundWriter writer("Test files");
    writer.Submit([&] {
        if (!gate.Wait()) timedOut = true;
        return std::string();
    });
    gate.WaitUntilSomeoneWaits();
    EXPECT_TRUE(gate.SomeoneWaits());
    EXPECT_TRUE(writer.Busy());
    gate.Open();
    EXPECT_TRUE(writer.Flush());
    EXPECT_FALSE(timedOut);
    EXPECT_FALSE(writer.Busy());
}

// Jobs handed over while one is written are coalesced into the newest, which
// is written after it: never lost, never out of order.
TEST_F(BackgroundWriterTest, JobsHandedOverDuringAWriteCoalesceIntoTheNewest) {
    Gate gate;
    Journal journal;
    BackgroundWriter writer("Test files");
    writer.Submit([&] {
        gate.Wait();
        journal.Note(1);
        return std::string();
    });
    gate.WaitUntilSomeoneWaits();
    for (int id = 2; id <= 4; ++id)
        writer.Submit([&journal, id] {
            journal.Note(id);
            return std::string();
        });
    gate.Open();
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(journal.Runs(), (std::vector<int>{1, 4}));
}

TEST_F(BackgroundWriterTest, FlushWaitsForASlowWrite) {
    std::atomic<bool> written{false};
    BackgroundWriter writer("Test files");
    writer.Submit([&] {
        std::this_thread::sleep_for(150ms);
        written = true;
        return std::string();
    });
    EXPECT_TRUE(writer.Flush());
    EXPECT_TRUE(written);
}

// A thread started ahead of the first job has nothing to do and nothing to
// wait for; the job handed over later runs on it, not on the caller.
TEST_F(BackgroundWriterTest, StartingTheThreadAheadRunsNothingUntilAJobComes) {
    BackgroundWriter writer("Test files");
    writer.Start();
    writer.Start();
    EXPECT_FALSE(writer.Busy());
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(writer.Attempts(), 0u);
    std::thread::id ranOn;
    writer.Submit([&] {
        ranOn = std::this_thread::get_id();
        return std::string();
    });
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(writer.Attempts(), 1u);
    EXPECT_NE(ranOn, std::thread::id());
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST_F(BackgroundWriterTest, DestroyingTheWriterWaitsForItsLastJob) {
    std::atomic<bool> written{false};
    {
        BackgroundWriter writer("Test files");
        writer.Submit([&] {
            std::this_thread::sleep_for(100ms);
            written = true;
            return std::string();
        });
    }
    EXPECT_TRUE(written);
}

TEST_F(BackgroundWriterTest, RetryDelaysDoubleUpToAMinute) {
    const double expected[] = {0, 1, 2, 4, 8, 16, 32, 60, 60, 60};
    for (int failures = 0; failures < 10; ++failures)
        EXPECT_EQ(BackgroundWriter::RetryDelay(failures), expected[failures]) << failures << " failures";
    EXPECT_EQ(BackgroundWriter::RetryDelay(100000), 60.0);
}

// A failing disk: one log line with the cause, retries after growing pauses,
// one line when it works again.
TEST_F(BackgroundWriterTest, FailureIsLoggedOnceAndRetriedWithGrowingPauses) {
    constexpr double kScale = 0.004;  // 4 ms per second of the real schedule
    Journal journal;
    std::atomic<int> calls{0};
    BackgroundWriter writer("Test files");
    writer.SetRetryScaleForTests(kScale);
    writer.Submit([&] {
        journal.Note(calls);
        return ++calls <= 5 ? std::string("could not write x: No space left on device") : std::string();
    });
    for (int i = 0; i < 200 && calls < 6; ++i) std::this_thread::sleep_for(5ms);
    ASSERT_EQ(calls, 6);
    EXPECT_TRUE(writer.Flush());
    ASSERT_EQ(journal.times.size(), 6u);
    for (int failure = 1; failure <= 5; ++failure) {
        const double gap = std::chrono::duration<double>(journal.times[failure] - journal.times[failure - 1]).count();
        EXPECT_GE(gap, BackgroundWriter::RetryDelay(failure) * kScale * 0.99) << "retry " << failure;
    }
    ASSERT_EQ(log.Count(), 2u);
    EXPECT_TRUE(log.Lines()[0].find("Test files cannot be saved: could not write x: No space left on device") !=
                std::string::npos)
        << log.Lines()[0];
    EXPECT_TRUE(log.Lines()[1].find("Test files saved again") != std::string::npos) << log.Lines()[1];
    EXPECT_EQ(writer.Failure(), "");
}

// Newer data replaces the data waiting for its retry, but does not hurry it.
TEST_F(BackgroundWriterTest, NewerJobWaitsForTheRetryAndReplacesTheFailedOne) {
    constexpr double kScale = 0.08;  // the first retry after 80 ms
    Journal journal;
    BackgroundWriter writer("Test files");
    writer.SetRetryScaleForTests(kScale);
    writer.Submit([&] {
        journal.Note(1);
        return std::string("could not write x: Read-only file system");
    });
    for (int i = 0; i < 400 && writer.FailuresInARow() == 0; ++i) std::this_thread::sleep_for(1ms);
    ASSERT_EQ(writer.FailuresInARow(), 1);
    for (int id = 2; id <= 3; ++id)
        writer.Submit([&journal, id] {
            journal.Note(id);
            return std::string();
        });
    for (int i = 0; i < 400 && journal.Runs().size() < 2; ++i) std::this_thread::sleep_for(2ms);
    EXPECT_EQ(journal.Runs(), (std::vector<int>{1, 3}));
    ASSERT_EQ(journal.times.size(), 2u);
    EXPECT_GE(std::chrono::duration<double>(journal.times[1] - journal.times[0]).count(), kScale * 0.99);
    EXPECT_EQ(writer.FailuresInARow(), 0);
}

// Quitting does not sit out a minute's pause: the waiting job is tried once
// more at once, and the failure is what the run reports.
TEST_F(BackgroundWriterTest, FlushTriesAWaitingRetryAtOnceAndReportsTheFailure) {
    std::atomic<int> calls{0};
    BackgroundWriter writer("Test files");
    writer.Submit([&] {
        ++calls;
        return std::string("could not write x: Not a directory");
    });
    for (int i = 0; i < 400 && calls == 0; ++i) std::this_thread::sleep_for(1ms);
    const auto start = SteadyClock::now();
    EXPECT_FALSE(writer.Flush());
    EXPECT_LT(SteadyClock::now() - start, 900ms);  // not the 1 s pause
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(BackgroundWriter::AnyFailing());
    EXPECT_EQ(BackgroundWriter::Failures(), std::vector<std::string>{"Test files: could not write x: Not a directory"});

    testing::internal::CaptureStderr();
    const int code = BackgroundWriter::FinishRun(0);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(printed.find("Not saved: Test files: could not write x: Not a directory"), std::string::npos) << printed;
    testing::internal::CaptureStderr();
    EXPECT_EQ(BackgroundWriter::FinishRun(2), 2);  // a worse exit code stays
    testing::internal::GetCapturedStderr();
}

TEST_F(BackgroundWriterTest, FinishRunKeepsTheExitCodeWhenEverythingWasSaved) {
    BackgroundWriter writer("Test files");
    writer.Submit([] { return std::string(); });
    EXPECT_EQ(BackgroundWriter::FinishRun(0), 0);
    EXPECT_FALSE(BackgroundWriter::AnyFailing());
}

// A forked child has none of the parent's threads; its writer starts its own.
TEST_F(BackgroundWriterTest, AForkedChildWritesWithItsOwnThread) {
    BackgroundWriter writer("Test files");
    writer.Submit([] { return std::string(); });
    ASSERT_TRUE(writer.Flush());  // the parent's thread now idles
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::atomic<bool> ran{false};
        writer.Submit([&] {
            ran = true;
            return std::string();
        });
        _exit(writer.Flush() && ran ? 0 : 3);
    }
    int status = 0;
    for (int i = 0; i < 1000 && waitpid(child, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(10ms);
    if (!WIFEXITED(status)) kill(child, SIGKILL), waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the child hung";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
