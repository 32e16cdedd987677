#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Crash-safe whole-file writes and reads.
//
// A write goes to `<path>.tmp`, is flushed to the disk, then renamed over
// `path` and the folder entry is flushed too: after a crash or power cut the
// file holds either its old or its new bytes, never a mix. A leftover
// `.tmp` from an interrupted write is simply truncated by the next write.
// Every step is checked (open, write, flush, close, rename), so a full disk
// or a folder that cannot be written is a failure with its cause, never a
// silently empty file.
class AtomicFile {
public:
    // Save and preference files larger than this are treated as damaged and
    // never read into memory.
    static constexpr std::size_t kLargestSaveFile = 16u << 20;

    // Replaces the whole file with `bytes`. False (and one log line) when
    // something failed; the old file is then left as it was.
    static bool WriteAtomically(const std::string& path, std::string_view bytes);
    // The same without logging: false with `error` naming the file and the cause.
    static bool WriteAtomically(const std::string& path, std::string_view bytes, std::string& error);

    // The two halves of a write, for a set of files that is replaced together:
    // WriteTemporary leaves the flushed new bytes in `<path>.tmp`;
    // CommitTemporary renames that over `path`. Neither logs; both set
    // `error` on failure (a failed WriteTemporary removes its `.tmp`).
    static bool WriteTemporary(const std::string& path, std::string_view bytes, std::string& error);
    static bool CommitTemporary(const std::string& path, std::string& error);
    static std::string TemporaryPath(const std::string& path) { return path + ".tmp"; }
    // Flushes the folder holding `path`, so renames in it survive a power cut.
    static void SyncFolderOf(const std::string& path);

    // Reads the whole file into `out`. False when it cannot be opened or read;
    // `out` is then empty.
    static bool ReadWhole(const std::string& path, std::string& out);

    enum class ReadResult { Ok, Missing, NotAFile, TooLarge, Unreadable };
    // Reads a save or preference file: only a regular file (a link to one is
    // fine) of at most `limit` bytes is read. Anything else (a folder, a
    // FIFO, a device, a file that never ends) is refused without blocking
    // and without reading it whole; `problem` then says why.
    static ReadResult ReadSaveFile(const std::string& path, std::string& out, std::string& problem,
                                   std::size_t limit = kLargestSaveFile);

    static bool Exists(const std::string& path);

    // Keeps a damaged file out of harm's way: renames it to
    // `<path>.damaged-<local time>` (with "-2", "-3"... when that name is
    // taken, so an earlier damaged copy is never overwritten) and logs one
    // line naming the file and `reason`. Returns the new path, or an empty
    // string when the file could not be moved (also logged).
    static std::string MoveAside(const std::string& path, const std::string& reason);

    // Makes every later write fail at its write step with `errorNumber`
    // (ENOSPC: a full disk); 0 goes back to normal.
    static void FailWritesForTests(int errorNumber);
    // Skips every flush to the disk (of files and of folders) while true, for
    // tests that write many files and never check what survives a power cut;
    // writes, renames and every check stay as they are.
    static void SkipFlushesForTests(bool skip);
};

}  // namespace engine
