/*
 * Writes, reads and moves real files in a temporary folder and checks that a save is replaced as a
 * whole or not at all. New bytes go to a file beside the target with .tmp added to its name, and
 * several tests block, pre-fill or interrupt that step. Failures are judged by the return value,
 * by the number of captured log lines and by what is left on disk. The last test forks a writer
 * and kills it at different moments.
 */
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/platform/Log.h"
#include "support/TempFolder.h"
#include "support/EngineTestWorld.h"

namespace {

using engine::AtomicFile;

std::string Read(const std::string& path) {
    std::string out;
    // EXPECT is used because ASSERT can't be used in a function that returns a value. After a
    // failed read the caller still gets a string to compare.
    EXPECT_TRUE(AtomicFile::ReadWhole(path, out)) << path;
    return out;
}

void WritePlain(const std::string& path, const std::string& bytes) {
    // Goes around AtomicFile on purpose, to plant files in any state. The stream is a temporary,
    // so it is closed and its bytes are written out by the end of the statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

class AtomicFileTest : public testsupport::EngineTestWorld {
protected:
    TempFolder folder;
};

TEST_F(AtomicFileTest, WriteCreatesAndReplacesTheWholeFile) {
    const std::string path = folder.File("save.data");
    // The explicit length of 5 keeps the zero byte inside the string. Without it the text would
    // end after the first letter.
    const std::string binary("a\0b\xff\n", 5);
    ASSERT_TRUE(AtomicFile::WriteAtomically(path, binary));
    EXPECT_EQ(Read(path), binary);
    // Shorter than a later reader might hide: any bytes left over from an earlier, longer file
    // would show up in the comparison.
    ASSERT_TRUE(AtomicFile::WriteAtomically(path, "short"));
    EXPECT_EQ(Read(path), "short");
    ASSERT_TRUE(AtomicFile::WriteAtomically(path, ""));
    EXPECT_EQ(Read(path), "");
    // The target is the only name in the folder, so no temporary file stays behind after a
    // successful write.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"save.data"});
}

TEST_F(AtomicFileTest, LeftoverTempFileFromACrashIsHarmless) {
    const std::string path = folder.File("save.data");
    // Longer than the new content, so a write that reused the leftover without emptying it would
    // leave a tail of old text.
    WritePlain(path + ".tmp", "half written garbage that is longer");
    ASSERT_TRUE(AtomicFile::WriteAtomically(path, "new"));
    EXPECT_EQ(Read(path), "new");
    EXPECT_FALSE(AtomicFile::Exists(path + ".tmp"));
}

TEST_F(AtomicFileTest, FailedWriteLogsAndKeepsTheOldFile) {
    const std::string path = folder.File("save.data");
    ASSERT_TRUE(AtomicFile::WriteAtomically(path, "old"));
    // A folder where the temporary file should go makes the write fail.
    ASSERT_EQ(::mkdir((path + ".tmp").c_str(), 0755), 0);
    engine::Log::Capture log;
    EXPECT_FALSE(AtomicFile::WriteAtomically(path, "new"));
    EXPECT_EQ(log.Count(), 1u);
    EXPECT_TRUE(log.Contains(path));
    // The target is touched only once the temporary file is complete, so a failure before that
    // point leaves the old bytes readable.
    EXPECT_EQ(Read(path), "old");
}

TEST_F(AtomicFileTest, WriteIntoAMissingFolderFails) {
    engine::Log::Capture log;
    // Missing parent folders are not created. The write fails and reports it in one line.
    EXPECT_FALSE(AtomicFile::WriteAtomically(folder.File("no/such/folder/file"), "x"));
    EXPECT_EQ(log.Count(), 1u);
}

TEST_F(AtomicFileTest, ReadOfAMissingFileFails) {
    // Filled beforehand to show that a failed read clears the output and does not leave old text
    // that could pass for file content.
    std::string out = "stale";
    EXPECT_FALSE(AtomicFile::ReadWhole(folder.File("missing"), out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(AtomicFile::Exists(folder.File("missing")));
}

TEST_F(AtomicFileTest, ReadsLargeFilesWhole) {
    std::string big(300000, '\0');
    // Runs through all 256 byte values, zero included, so a read that stops at a zero byte or
    // after one buffer gives a different string.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(AtomicFile::WriteAtomically(folder.File("big"), big));
    EXPECT_EQ(Read(folder.File("big")), big);
}

TEST_F(AtomicFileTest, MoveAsideNeverOverwritesAnEarlierDamagedCopy) {
    const std::string path = folder.File("playerInt.data");
    engine::Log::Capture log;
    std::vector<std::string> moved;
    for (int i = 0; i < 3; ++i) {
        WritePlain(path, "damaged " + std::to_string(i));
        moved.push_back(AtomicFile::MoveAside(path, "test reason"));
        // The returned name is read back later, so the test stops here if there is none.
        ASSERT_FALSE(moved.back().empty());
        EXPECT_FALSE(AtomicFile::Exists(path));
    }
    EXPECT_EQ(log.Count(), 3u);
    EXPECT_TRUE(log.Contains("test reason"));
    EXPECT_EQ(folder.NamesStartingWith("playerInt.data.damaged-").size(), 3u);
    // Each returned path still holds its own round's text, which proves that three moves of the
    // same file in quick succession got three different names.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Read(moved[i]), "damaged " + std::to_string(i));
}

TEST_F(AtomicFileTest, MoveAsideOfAMissingFileLogsAndReturnsEmpty) {
    engine::Log::Capture log;
    EXPECT_EQ(AtomicFile::MoveAside(folder.File("missing"), "why"), "");
    EXPECT_EQ(log.Count(), 1u);
}

// A writer killed at any moment leaves either the old or the new bytes.
TEST_F(AtomicFileTest, KilledWriterLeavesOldOrNewBytes) {
    const std::string path = folder.File("save.data");
    // One megabyte each, so a write takes long enough to be interrupted. Every byte differs
    // between the two, so a mix or a short file matches neither.
    const std::string a(1 << 20, 'a'), b(1 << 20, 'b');
    ASSERT_TRUE(AtomicFile::WriteAtomically(path, a));
    for (int round = 0; round < 12; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::Log::SetEcho(false);
            // The child never leaves this loop and so never runs the rest of the test; only the
            // kill ends it. It starts with b, which differs from the first content, and then
            // alternates.
            for (int i = 0;; ++i) AtomicFile::WriteAtomically(path, i % 2 ? a : b);
        }
        // The pause grows from 3 ms to 80 ms over the 12 rounds, so the kills land at different
        // points of a write.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * round));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so nothing can change the file during the read. A
        // temporary file it left behind stays for the next round's writer to cope with.
        waitpid(child, &status, 0);
        const std::string now = Read(path);
        EXPECT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    }
}

}  // namespace
