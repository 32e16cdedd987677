/*
 * Decides whether a name from outside may become a file in the data folder, and under which path.
 * The name is first judged as text alone, then the path is resolved on disk, because a
 * harmless-looking name can still be a link. A refusal comes back as an empty path with its
 * reason.
 */
#include "cloud/ContentFileName.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool ContentFileName::IsBareName(const std::string& name) {
    if (name.empty() || name.size() > 200 || name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    return true;
}

// "Android/" passes: the slash is found at 7, "Android" is a bare name, and `start` becomes 8, the
// end. "Android" without its slash fails, and so does "a//", whose second part is empty. An empty
// prefix passes because the loop never runs.
bool ContentFileName::IsFolderPrefix(const std::string& folder) {
    size_t start = 0;
    while (start < folder.size()) {
        const size_t slash = folder.find('/', start);
        if (slash == std::string::npos || !IsBareName(folder.substr(start, slash - start))) return false;
        start = slash + 1;
    }
    return true;
}

std::string ContentFileName::PathInside(const std::string& folder, const std::string& name, std::string& problem) {
    if (!IsBareName(name)) {
        problem = "\"" + name + "\" is not a plain file name";
        return {};
    }
    std::error_code error;
    const fs::path root = fs::weakly_canonical(fs::absolute(folder, error), error);
    if (error || root.empty()) {
        problem = "the data folder " + folder + " cannot be resolved";
        return {};
    }
    // A link in the data folder under that name is never written through,
    // wherever it leads (a dangling one included).
    if (fs::is_symlink(fs::symlink_status(root / name, error))) {
        problem = "\"" + name + "\" is a link in the data folder";
        return {};
    }
    const fs::path target = fs::weakly_canonical(root / name, error);
    // The file itself may be a link placed there to lead elsewhere.
    const auto relative = target.lexically_relative(root);
    // Holds only for a direct child of the resolved root that still carries the requested name.
    if (error || relative.empty() || relative != fs::path(name)) {
        problem = "\"" + name + "\" leads outside the data folder";
        return {};
    }
    return target.string();
}
