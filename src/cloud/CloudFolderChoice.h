#pragma once
#include <memory>
#include <string>
#include <vector>

class CloudAccount;

// Which cloud folder the game uses. The folders on offer are those given on
// the command line (--cloud-dir, as often as wanted) and the one stored in
// the device preference "CloudFolder"; the settings choose among them or
// switch the cloud copy off. Until the player chose, the first folder of the
// command line is used. The choice takes effect at the next start.
class CloudFolderChoice {
public:
    static constexpr const char* kPreferenceKey = "CloudFolder";

    // The command line's folders, in order (process-wide).
    static void Offer(std::vector<std::string> folders);
    static const std::vector<std::string>& Offered();
    // The command line's folders, then the stored one when it is not among them.
    static std::vector<std::string> Choices();
    // The folder in use; empty when there is none.
    static std::string Current();
    // Stores the player's choice; an empty folder switches the cloud copy off.
    static void Choose(const std::string& folder);
    // The account of Current(), or null.
    static std::shared_ptr<CloudAccount> Account();
    // The last part of a folder's path, as the settings show it.
    static std::string ShortName(const std::string& folder);

    static void ResetForTests();
};
