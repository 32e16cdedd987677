/*
 * Reads and writes the cloud copy as one file in a folder, leaving the format to CloudCopyFile and
 * the disk work to AtomicFile.
 */
#include "cloud/CloudFolderAccount.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/AtomicFile.h"

using engine::AtomicFile;

// The error_code overload reports a failed lookup as false instead of throwing. An empty folder is
// ruled out first, since FilePath() would then point into the root directory.
bool CloudFolderAccount::Reachable() const {
    std::error_code error;
    return !folder_.empty() && std::filesystem::is_directory(folder_, error);
}

CloudAccount::Fetched CloudFolderAccount::Fetch() {
    Fetched fetched;
    if (!Reachable()) {
        fetched.kind = Fetched::Kind::Unreachable;
        fetched.problem = "the folder cannot be reached";
        return fetched;
    }
    std::string bytes;
    const auto result = AtomicFile::ReadSaveFile(FilePath(), bytes, fetched.problem);
    if (result == AtomicFile::ReadResult::Missing) {
        fetched.kind = Fetched::Kind::NoCopy;
        return fetched;
    }
    // Decode runs only when the read was Ok. A file that was read but refused also ends as
    // Unreadable, with fetched.copy still empty.
    if (result != AtomicFile::ReadResult::Ok || !CloudCopyFile::Decode(bytes, fetched.copy, fetched.problem)) {
        fetched.kind = Fetched::Kind::Unreadable;
        return fetched;
    }
    fetched.kind = Fetched::Kind::Loaded;
    return fetched;
}

std::string CloudFolderAccount::Store(std::string_view ints, std::string_view floats, std::string_view strings) {
    // Tested again on each write, as the folder may have gone since Fetch.
    if (!Reachable()) return "could not write " + FilePath() + ": the cloud folder cannot be reached";
    std::string error;
    if (!AtomicFile::WriteAtomically(FilePath(), CloudCopyFile::Encode(ints, floats, strings), error)) return error;
    return {};
}

void CloudFolderAccount::KeepAside(const std::string& reason) {
    if (AtomicFile::Exists(FilePath())) AtomicFile::MoveAside(FilePath(), reason);
}
