/*
 * Replaces files so that a reader finds the old bytes or the new ones and not a mix, reads files
 * back, and sets damaged ones aside. WriteAtomically writes and flushes a temporary file, renames
 * it over the target and then syncs the folder; that order is what makes the result hold after a
 * crash. Failures come back as false, a result code or an empty name, mostly with a text built
 * from errno. Two process-wide switches let tests force write errors or skip flushes.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// An errno value that WriteAll reports instead of writing; 0 means write normally.
std::atomic<int> injectedWriteError{0};
std::atomic<bool> flushesSkipped{false};

// fsync, unless a test that never checks durability has turned flushes off.
int Flush(int fd) { return flushesSkipped.load(std::memory_order_relaxed) ? 0 : ::fsync(fd); }

std::string ErrorText(int number) { return std::strerror(number); }
std::string ErrorText() { return ErrorText(errno); }

// "save.json" gives ".", "/save.json" gives "/", and "a/b/save.json" gives "a/b".
std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Loops because write may take fewer bytes than asked: of 10 bytes with 4 taken, 6 are left. On
// failure errno holds the cause for the caller.
bool WriteAll(int fd, std::string_view bytes) {
    if (int injected = injectedWriteError.load(); injected != 0) {
        errno = injected;
        return false;
    }
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be opened or synced
// (some file systems refuse) does not make the write fail.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    Flush(fd);
    ::close(fd);
}

std::string LocalStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

// On success the temporary file stays for CommitTemporary; a failed write or flush removes it.
// Messages name the final path, not the temporary one.
bool AtomicFile::WriteTemporary(const std::string& path, std::string_view bytes, std::string& error) {
    const std::string temp = TemporaryPath(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "could not write " + path + ": " + ErrorText();
        return false;
    }
    // The flush comes before any rename; otherwise a power cut could leave the new name on a file
    // whose bytes never reached the disk.
    bool ok = WriteAll(fd, bytes) && Flush(fd) == 0;
    // Saved now, since close and unlink may overwrite errno.
    int failure = ok ? 0 : errno;
    // close can report a delayed write error, but an earlier failure keeps its own cause.
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        error = "could not write " + path + ": " + ErrorText(failure);
    }
    return ok;
}

// rename swaps the file in one step; on failure the temporary file is left to the caller.
bool AtomicFile::CommitTemporary(const std::string& path, std::string& error) {
    const std::string temp = TemporaryPath(path);
    if (::rename(temp.c_str(), path.c_str()) == 0) return true;
    error = "could not write " + path + ": " + ErrorText();
    return false;
}

void AtomicFile::SyncFolderOf(const std::string& path) { SyncFolder(FolderOf(path)); }

bool AtomicFile::WriteAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    if (!WriteTemporary(path, bytes, error)) return false;
    if (!CommitTemporary(path, error)) {
        ::unlink(TemporaryPath(path).c_str());
        return false;
    }
    // Comes last, because the folder entry to be made durable exists only after the rename; its
    // outcome does not change the result.
    SyncFolderOf(path);
    return true;
}

bool AtomicFile::WriteAtomically(const std::string& path, std::string_view bytes) {
    std::string error;
    if (WriteAtomically(path, bytes, error)) return true;
    Log::Write("C" + error.substr(1));  // "Could not write <path>: <cause>"
    return false;
}

bool AtomicFile::ReadWhole(const std::string& path, std::string& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    // The size is only a hint for the buffer; the loop reads until end of file.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) out.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            out.clear();
            return false;
        }
        if (got == 0) break;
        out.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return true;
}

// Type and size are checked on the open descriptor, so they belong to the very file that is read.
// On failure problem gets a phrase that reads on from a file name; on Ok it stays empty.
AtomicFile::ReadResult AtomicFile::ReadSaveFile(const std::string& path, std::string& out, std::string& problem,
                                                std::size_t limit) {
    out.clear();
    problem.clear();
    // Non-blocking, so a FIFO in the file's place cannot hold the start up.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int failure = errno;
        // A path under something that is not a folder cannot hold a file either.
        if (failure == ENOENT || failure == ENOTDIR) {
            problem = "missing";
            return ReadResult::Missing;
        }
        problem = "cannot be read (" + ErrorText(failure) + ")";
        return ReadResult::Unreadable;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        problem = "cannot be read (" + ErrorText() + ")";
        ::close(fd);
        return ReadResult::Unreadable;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a regular file";
        ::close(fd);
        return ReadResult::NotAFile;
    }
    // A size equal to the limit is accepted. Checked before the reserve, so the limit also bounds
    // that allocation.
    if (static_cast<unsigned long long>(info.st_size) > limit) {
        problem = "is too large (" + std::to_string(info.st_size) + " bytes)";
        ::close(fd);
        return ReadResult::TooLarge;
    }
    out.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            problem = "cannot be read (" + ErrorText() + ")";
            ::close(fd);
            out.clear();
            return ReadResult::Unreadable;
        }
        if (got == 0) break;
        // A file that grows while it is read is cut off at the bound.
        if (out.size() + static_cast<size_t>(got) > limit) {
            problem = "is too large (more than " + std::to_string(limit) + " bytes)";
            ::close(fd);
            out.clear();
            out.shrink_to_fit();
            return ReadResult::TooLarge;
        }
        out.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return ReadResult::Ok;
}

// Follows links and counts folders; any stat failure, such as a dangling link, gives false.
bool AtomicFile::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// Returns the new path, or an empty string when the move failed. The name is the path plus
// ".damaged-" and a time stamp, then the same with "-2", "-3" and so on while names are taken.
std::string AtomicFile::MoveAside(const std::string& path, const std::string& reason) {
    const std::string base = path + ".damaged-" + LocalStamp();
    for (int attempt = 1; attempt < 10000; ++attempt) {
        std::string candidate = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        // A hard link fails when the name is taken, so an earlier copy can never
        // be replaced; file systems without hard links (and folders, which
        // cannot be linked) fall back to a checked rename.
        if (::link(path.c_str(), candidate.c_str()) == 0) {
            ::unlink(path.c_str());
            SyncFolder(FolderOf(path));
            Log::Write("Damaged file " + path + " (" + reason + ") kept as " + candidate);
            return candidate;
        }
        if (errno == EEXIST) continue;
        struct stat info {};
        // The source itself is gone, so no other name would help.
        if (errno == ENOENT && ::lstat(path.c_str(), &info) != 0) break;
        // rename would replace an existing file, so a taken name is passed over; lstat also sees a
        // dangling link.
        if (::lstat(candidate.c_str(), &info) == 0) continue;
        if (::rename(path.c_str(), candidate.c_str()) == 0) {
            SyncFolder(FolderOf(path));
            Log::Write("Damaged file " + path + " (" + reason + ") kept as " + candidate);
            return candidate;
        }
        break;
    }
    Log::Write("Damaged file " + path + " (" + reason + ") could not be moved aside: " + ErrorText());
    return {};
}

// Stays in force until set back to 0.
void AtomicFile::FailWritesForTests(int errorNumber) { injectedWriteError.store(errorNumber); }

void AtomicFile::SkipFlushesForTests(bool skip) { flushesSkipped.store(skip); }

}  // namespace engine
