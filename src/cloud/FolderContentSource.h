#pragma once
#include <atomic>
#include <string>

#include "cloud/ContentSource.h"

// Content read from a local folder: `root`/`folder``name`, in chunks, so
// the progress moves as a download's would. `fetches` counts the requests
// it was asked for (a completed download is never fetched again).
class FolderContentSource : public ContentSource {
public:
    explicit FolderContentSource(std::string root) : root_(std::move(root)) {}

    std::string Fetch(const std::string& folder, const std::string& name, std::string& bytes,
                      std::atomic<float>& progress) override;

    std::atomic<int> fetches{0};
    // Bytes read per step.
    size_t chunk = 64 * 1024;

private:
    std::string root_;
};
