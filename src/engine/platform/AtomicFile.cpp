#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/platform/Log.h"

namespace engine {
namespace {

std::string ErrorText() { return std::strerror(errno); }

std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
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
    ::fsync(fd);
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

bool AtomicFile::WriteAtomically(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Write("Could not write " + path + ": " + ErrorText());
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    std::string failure = ok ? std::string() : ErrorText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = ErrorText();
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = ErrorText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Log::Write("Could not write " + path + ": " + failure);
        return false;
    }
    SyncFolder(FolderOf(path));
    return true;
}

bool AtomicFile::ReadWhole(const std::string& path, std::string& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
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

bool AtomicFile::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

std::string AtomicFile::MoveAside(const std::string& path, const std::string& reason) {
    const std::string base = path + ".damaged-" + LocalStamp();
    for (int attempt = 1; attempt < 10000; ++attempt) {
        std::string candidate = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        // A hard link fails when the name is taken, so an earlier copy can never
        // be replaced; file systems without hard links fall back to a checked rename.
        if (::link(path.c_str(), candidate.c_str()) == 0) {
            ::unlink(path.c_str());
            SyncFolder(FolderOf(path));
            Log::Write("Damaged file " + path + " (" + reason + ") kept as " + candidate);
            return candidate;
        }
        if (errno == EEXIST) continue;
        if (errno == ENOENT && !Exists(path)) break;
        if (Exists(candidate)) continue;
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

}  // namespace engine
