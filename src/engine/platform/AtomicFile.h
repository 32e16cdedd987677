#pragma once
#include <string>
#include <string_view>

namespace engine {

// Crash-safe whole-file writes and reads.
//
// A write goes to `<path>.tmp`, is flushed to the disk, then renamed over
// `path` and the folder entry is flushed too: after a crash or power cut the
// file holds either its old or its new bytes, never a mix. A leftover
// `.tmp` from an interrupted write is simply truncated by the next write.
class AtomicFile {
public:
    // Replaces the whole file with `bytes`. False (and one log line) when
    // something failed; the old file is then left as it was.
    static bool WriteAtomically(const std::string& path, std::string_view bytes);

    // Reads the whole file into `out`. False when it cannot be opened or read;
    // `out` is then empty.
    static bool ReadWhole(const std::string& path, std::string& out);

    static bool Exists(const std::string& path);

    // Keeps a damaged file out of harm's way: renames it to
    // `<path>.damaged-<local time>` (with "-2", "-3"... when that name is
    // taken, so an earlier damaged copy is never overwritten) and logs one
    // line naming the file and `reason`. Returns the new path, or an empty
    // string when the file could not be moved (also logged).
    static std::string MoveAside(const std::string& path, const std::string& reason);
};

}  // namespace engine
