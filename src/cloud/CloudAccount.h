#pragma once
#include <string>
#include <string_view>

#include "cloud/CloudCopyFile.h"

// Where a cloud copy of the progress comes from and goes to. The game holds
// no login or network code: an account is whatever the platform offers. The
// desktop game ships one kind, a cloud folder (CloudFolderAccount).
//
// Fetch and Store may block on slow storage; the game calls Fetch on a
// worker thread and Store on a writer thread, never in a frame.
class CloudAccount {
public:
    struct Fetched {
        enum class Kind {
            Unreachable,  // the account cannot be reached now
            NoCopy,       // reachable, and no copy is stored
            Loaded,       // `copy` holds the stored copy
            Unreadable,   // a copy is stored but cannot be read whole
        } kind = Kind::NoCopy;
        CloudCopy copy;
        std::string problem;
    };

    virtual ~CloudAccount() = default;
    virtual Fetched Fetch() = 0;
    // Replaces the stored copy. Empty when it went through, else the cause.
    virtual std::string Store(std::string_view ints, std::string_view floats, std::string_view strings) = 0;
    // Keeps an unreadable stored copy out of the way, for later recovery.
    virtual void KeepAside(const std::string& reason) = 0;
    // Names the account in log lines.
    virtual std::string Name() const = 0;
};
