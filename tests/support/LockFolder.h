#pragma once
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// Makes the folder refuse new names: read-only for a normal user; for root,
// which ignores permissions, the immutable flag. False when neither works.
inline bool LockFolder(const std::string& path, bool locked) {
    if (geteuid() != 0) {
        using std::filesystem::perms;
        std::filesystem::permissions(path, locked ? perms::owner_read | perms::owner_exec : perms::owner_all);
        return true;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = locked ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

