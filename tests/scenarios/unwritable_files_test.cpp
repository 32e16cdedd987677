// Runs of the executable whose files cannot be written exit 1 and say why.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/BinaryRun.h"

namespace {

using binaryrun::Quote;
using binaryrun::Shell;

// Quoted for the shell, so a build path with spaces stays one word.
std::string Binary() { return Quote(SHORTORDER_BINARY); }

// One failing run. Arguments and message share the placeholders, so the expected text names the
// very path that was passed in.
struct UnwritableRun {
    const char* name;
    std::string arguments;  // "%" is a regular file, "@" a writable folder
    std::string message;
};
// GoogleTest finds this by the argument's type and prints the case name instead of the raw bytes
// of the struct.
void PrintTo(const UnwritableRun& c, std::ostream* os) { *os << c.name; }

// Each loop replaces the first placeholder until none is left. The inserted paths must not contain
// "%" or "@" themselves, since the result is searched again.
std::string Fill(std::string text, const std::string& file, const std::string& folder) {
    for (size_t at; (at = text.find('%')) != std::string::npos;) text.replace(at, 1, file);
    for (size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, folder);
    return text;
}

class UnwritableRunTest : public testing::TestWithParam<UnwritableRun> {};

TEST_P(UnwritableRunTest, ExitsWithOneAndNamesTheCause) {
    binaryrun::TempFolder temp(std::string("unwritable-") + GetParam().name);
    // A regular file where a folder is needed fails for root too, which ignores folder
    // permissions.
    const std::string file = temp.Write("file", "a file, not a folder");
    const std::string folder = temp.File("data");
    // Paths are quoted in the command but plain in the expected message: "%/data" becomes
    // '/tmp/x/file'/data, which the shell joins into one word.
    const binaryrun::Run run =
        Shell(Binary() + " --headless --seconds 1 " + Fill(GetParam().arguments, Quote(file), Quote(folder)));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(Fill(GetParam().message, file, folder)), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, UnwritableRunTest,
    testing::Values(
        UnwritableRun{"DataFolderIsAFile", "--data-dir %",
                      "Not saved: Progress: could not write %/playerFloat.data: Not a directory"},
        UnwritableRun{"DevicePreferencesUnderAFile", "--data-dir %/data",
                      "Not saved: Device preferences: could not write %/data/device_preferences.json: Not a directory"},
        UnwritableRun{"ScreenshotUnderAFile", "--data-dir @ --screenshot %/shot.png",
                      "No screenshot: could not write %/shot.png: Not a directory"},
        UnwritableRun{"DumpUnderAFile", "--data-dir @ --dump %/dump.json",
                      "could not write %/dump.json: Not a directory"}),
    [](const testing::TestParamInfo<UnwritableRun>& info) { return std::string(info.param.name); });

}  // namespace
