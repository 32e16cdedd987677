#pragma once
#include <atomic>
#include <string>

// Where downloadable content comes from. The game as shipped has none
// (nothing is downloaded); a source is connected by whoever adds downloads,
// and tests use FolderContentSource.
//
// Fetch runs on a worker thread: it fills `bytes` with the content `name`
// found under the remote folder prefix `folder` ("Android/"), keeps
// `progress` (0 to 1) up to date as it goes, and returns an empty text when
// it worked, otherwise the cause.
class ContentSource {
public:
    virtual ~ContentSource() = default;
    virtual std::string Fetch(const std::string& folder, const std::string& name, std::string& bytes,
                              std::atomic<float>& progress) = 0;
};
