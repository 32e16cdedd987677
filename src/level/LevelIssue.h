#pragma once

#include <string>

// One problem found in a level file. An error keeps the whole file from
// loading; a warning is logged and the file still loads.
struct LevelIssue {
    bool isError = true;
    std::string file;    // file name as given to the reader, e.g. "BreakFastRes.json"
    std::string path;    // JSON path, e.g. "levels[2].subLevels[0].coins"; empty for the whole file
    std::string reason;  // what is wrong, in plain words

    // "BreakFastRes.json: levels[2].subLevels[0].coins: must be a whole number"
    std::string Line() const {
        std::string line = file + ": ";
        if (!path.empty()) line += path + ": ";
        if (!isError) line += "warning: ";
        return line + reason;
    }
};
