#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level/LevelIssue.h"
#include "model/RestLevels.h"

class ServeItemCatalog;

// What reading one level file gave: the table's levels, or nothing when the
// file had any error, plus every error and warning found.
struct LevelFileResult {
    std::unique_ptr<RestLevels> levels;
    std::vector<LevelIssue> issues;
    // The file's table, 0 when it could not be read.
    int tableNo = 0;

    bool Ok() const { return levels != nullptr; }
    std::vector<LevelIssue> Errors() const;
    std::vector<LevelIssue> Warnings() const;
};

// Reads and checks one table's level file (format in docs/level-format.md).
// Every field and every rule is checked and all problems are collected, not
// just the first; a file with any error yields no levels, so a broken level
// can never start. Dishes are resolved to the catalogue's identities of the
// file's table. Never throws.
class LevelFileReader {
public:
    // fileLabel names the file in the issues (normally its file name).
    static LevelFileResult Read(std::string_view text, const std::string& fileLabel,
                                const ServeItemCatalog& catalog);
    static LevelFileResult Read(std::string_view text, const std::string& fileLabel);

    // Reads from disk; a missing or unreadable file is one error.
    static LevelFileResult ReadFile(const std::filesystem::path& file,
                                    const ServeItemCatalog& catalog);
    static LevelFileResult ReadFile(const std::filesystem::path& file);

    // The asset name a sub-level gets when its file does not give one.
    static std::string DefaultAssetName(int tableNo, int levelNo, int subLevelNo);
};
