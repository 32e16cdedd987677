/*
 * Checks the global log: its order, its size limit, its use from several threads, and the scoped
 * Capture that looks at part of it. Lines go in through Log::Write and are read back either from
 * the whole log or through a Capture, which sees those written since it was made. The fixture
 * resets the log around each test and turns the echo off.
 */
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "PlatformTestSupport.h"

using engine::Log;

class LogTest : public platform_test::PlatformTest {};

TEST_F(LogTest, KeepsLinesInOrderUntilCleared) {
    Log::Write("first");
    Log::Write(" We Need to assign more than four customers in inspector");
    EXPECT_EQ(Log::Lines(), (std::vector<std::string>{
                                "first", " We Need to assign more than four customers in inspector"}));
    EXPECT_TRUE(Log::Contains("four customers"));
    EXPECT_FALSE(Log::Contains("five customers"));
    Log::Clear();
    EXPECT_TRUE(Log::Lines().empty());
    EXPECT_EQ(Log::Count(), 0u);
}

TEST_F(LogTest, DropsTheOldestLinesBeyondTheLimit) {
    for (std::size_t i = 0; i < Log::kMaxLines + 5; ++i) Log::Write("line " + std::to_string(i));
    std::vector<std::string> lines = Log::Lines();
    ASSERT_EQ(lines.size(), Log::kMaxLines);
    EXPECT_EQ(lines.front(), "line 5");
    EXPECT_EQ(lines.back(), "line " + std::to_string(Log::kMaxLines + 4));
}

TEST_F(LogTest, CaptureSeesOnlyItsOwnLinesAndSilencesTheEcho) {
    Log::SetEcho(true);
    Log::Write("before");
    {
        Log::Capture capture;
        EXPECT_FALSE(Log::Echo());
        Log::Write("during");
        EXPECT_EQ(capture.Lines(), std::vector<std::string>{"during"});
        EXPECT_TRUE(capture.Contains("dur"));
        EXPECT_FALSE(capture.Contains("before"));
    }
    // The capture puts back the echo setting it found, here true, when its scope ends.
    EXPECT_TRUE(Log::Echo());
    Log::SetEcho(false);
}

TEST_F(LogTest, CaptureKeepsWorkingAcrossClearAndOverflow) {
    Log::Write("old");
    Log::Capture capture;
    Log::Clear();
    Log::Write("after clear");
    EXPECT_EQ(capture.Lines(), std::vector<std::string>{"after clear"});

    for (std::size_t i = 0; i < Log::kMaxLines + 10; ++i) Log::Write("x");
    // The capture's first lines have been dropped; it still sees what is kept.
    EXPECT_EQ(capture.Count(), Log::kMaxLines);
}

TEST_F(LogTest, WritesFromSeveralThreadsAreAllKept) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 500; ++i) Log::Write("thread " + std::to_string(t));
        });
    for (auto& thread : threads) thread.join();
    // 4 threads times 500 lines. The joins must come first, and kMaxLines has to be at least 2000
    // for all of them to stay.
    EXPECT_EQ(Log::Count(), 2000u);
}
