/*
 * Serves a content request by copying a local file into memory piece by piece, publishing the
 * fraction read after each piece. Both parts of the path are checked before the disk is touched,
 * and a failure returns its cause as text.
 */
#include "cloud/FolderContentSource.h"

#include <filesystem>
#include <fstream>

#include "cloud/ContentFileName.h"

std::string FolderContentSource::Fetch(const std::string& folder, const std::string& name, std::string& bytes,
                                       std::atomic<float>& progress) {
    ++fetches;
    if (!ContentFileName::IsFolderPrefix(folder) || !ContentFileName::IsBareName(name))
        return "\"" + folder + name + "\" is not a content name";
    const std::filesystem::path path = std::filesystem::path(root_) / (folder + name);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return "no content " + folder + name + " in " + root_;
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot open " + path.string();
    bytes.clear();
    bytes.reserve(size);
    // A step of 0 bytes would never reach the end of the file, so at least one byte is read at a
    // time.
    std::string buffer(chunk == 0 ? 1 : chunk, '\0');
    // The last, short read ends the loop but still delivers its bytes, counted by gcount. With the
    // default chunk, a file of 102400 bytes reports 0.64 and then 1.
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        bytes.append(buffer.data(), static_cast<size_t>(in.gcount()));
        progress = size == 0 ? 1.0f : static_cast<float>(bytes.size()) / static_cast<float>(size);
    }
    if (in.bad() || bytes.size() != size) return "could not read " + path.string();
    progress = 1.0f;
    return {};
}
