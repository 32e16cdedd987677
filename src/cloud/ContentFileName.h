#pragma once
#include <string>

// Names of downloaded content, checked before anything is written: a file
// fetched from outside is stored in the data folder under its own name only.
class ContentFileName {
public:
    // A bare file name: not empty, not "." or "..", no '/' or '\\', no
    // control character or NUL, at most 200 bytes.
    static bool IsBareName(const std::string& name);
    // A remote folder prefix such as "Android/": empty, or bare names each
    // followed by '/'.
    static bool IsFolderPrefix(const std::string& folder);
    // `folder`/`name` when `name` is a bare name and the path, with links
    // resolved as far as they exist, stays inside `folder`; otherwise empty
    // with the reason in `problem`.
    static std::string PathInside(const std::string& folder, const std::string& name, std::string& problem);
};
