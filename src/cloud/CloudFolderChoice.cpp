/*
 * Works out the cloud folder from two sources: a process-wide list filled by Offer and the choice
 * kept in the device preferences. Current settles which one counts, and Account builds on its
 * answer.
 */
#include "cloud/CloudFolderChoice.h"

#include <algorithm>

#include "cloud/CloudFolderAccount.h"
#include "engine/platform/DevicePreferences.h"

using engine::DevicePreferences;

namespace {
std::vector<std::string>& OfferedFolders() {
    static std::vector<std::string> folders;
    return folders;
}
}  // namespace

void CloudFolderChoice::Offer(std::vector<std::string> folders) {
    // An empty string means "off" in Current and Account, so it must not stand among the offered
    // folders.
    folders.erase(std::remove(folders.begin(), folders.end(), std::string()), folders.end());
    OfferedFolders() = std::move(folders);
}

const std::vector<std::string>& CloudFolderChoice::Offered() { return OfferedFolders(); }

std::vector<std::string> CloudFolderChoice::Choices() {
    std::vector<std::string> choices = Offered();
    const std::string stored = DevicePreferences::GetString(kPreferenceKey, "");
    // With a and b offered, a stored c gives a, b, c, while a stored b adds nothing.
    if (!stored.empty() && std::find(choices.begin(), choices.end(), stored) == choices.end())
        choices.push_back(stored);
    return choices;
}

std::string CloudFolderChoice::Current() {
    // HasKey tells a stored empty choice (switched off) from no choice at all; only the latter
    // falls back to the first offered folder.
    if (DevicePreferences::HasKey(kPreferenceKey)) return DevicePreferences::GetString(kPreferenceKey, "");
    return Offered().empty() ? std::string() : Offered().front();
}

void CloudFolderChoice::Choose(const std::string& folder) { DevicePreferences::SetString(kPreferenceKey, folder); }

std::shared_ptr<CloudAccount> CloudFolderChoice::Account() {
    const std::string folder = Current();
    if (folder.empty()) return nullptr;
    return std::make_shared<CloudFolderAccount>(folder);
}

std::string CloudFolderChoice::ShortName(const std::string& folder) {
    // "/mnt/drive/" gives "drive". The root "/" keeps its slash, leaves an empty name after it and
    // is therefore returned whole.
    std::string trimmed = folder;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    const auto slash = trimmed.find_last_of('/');
    const std::string name = slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
    return name.empty() ? folder : name;
}

// Clears only the offered list; a stored preference stays.
void CloudFolderChoice::ResetForTests() { OfferedFolders().clear(); }
