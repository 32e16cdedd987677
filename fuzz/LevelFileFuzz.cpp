// The level loader. Any text gives levels or errors, never a crash; a file
// with an error gives no levels, one without gives levels; and reading the
// same text again gives the same levels and the same issues (there is no
// writer of level files to round-trip through).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "level/LevelFileReader.h"

namespace {

// Everything the reader produced, as one text.
std::string Describe(const LevelFileResult& result) {
    std::string out = "table " + std::to_string(result.tableNo) + "\n";
    for (const LevelIssue& issue : result.issues) out += issue.Line() + "\n";
    if (!result.levels) return out;
    for (const Level& level : result.levels->levels) {
        out += "level key " + std::to_string(level.reqKey) + "\n";
        for (const SubLevels& sub : level.subLevels) {
            out += sub.assetName + " " + std::to_string(sub.levelNo) + "-" + std::to_string(sub.subLevelNo) + " t" +
                   std::to_string(sub.tableNo) + " time " + std::to_string(sub.levelTime) + " coins " +
                   std::to_string(sub.coins) + " dishes " + std::to_string(sub.dishes) + " thumbs " +
                   std::to_string(sub.thumbsUp) + " customers " + std::to_string(sub.customerDataList.size()) + "\n";
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LevelFileResult first = LevelFileReader::Read(text, "fuzz.json");
    FUZZ_CHECK(first.Ok() == first.Errors().empty(), "levels come exactly when there is no error");
    const LevelFileResult second = LevelFileReader::Read(text, "fuzz.json");
    FUZZ_CHECK(Describe(first) == Describe(second), "the same text reads the same");
    return 0;
}
