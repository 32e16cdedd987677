#pragma once
#include <string>

#include "cloud/CloudAccount.h"

// A cloud account that is a folder (a synced folder such as a network
// drive shared by two computers). The copy is the file "progress-cloud.json"
// in it (CloudCopyFile), written crash-safely (temporary file, flush,
// rename). A folder that does not exist is an account that cannot be
// reached: it is never created, as it may be a drive that is not mounted.
class CloudFolderAccount : public CloudAccount {
public:
    static constexpr const char* kFileName = "progress-cloud.json";

    explicit CloudFolderAccount(std::string folder) : folder_(std::move(folder)) {}

    Fetched Fetch() override;
    std::string Store(std::string_view ints, std::string_view floats, std::string_view strings) override;
    void KeepAside(const std::string& reason) override;
    std::string Name() const override { return "cloud folder " + folder_; }

    const std::string& Folder() const { return folder_; }
    std::string FilePath() const { return folder_ + "/" + kFileName; }

private:
    bool Reachable() const;

    std::string folder_;
};
