// The game's automation options on the shortorder command line.
#include <gtest/gtest.h>

#include <string>

#include "automation/GameAutomationOptions.h"
#include "scenarios/BinaryRun.h"
#include "support/CaseName.h"
#include "world/GameTestWorld.h"

namespace {

using binaryrun::Quote;
using binaryrun::Shell;

// Quoted because every test pastes it at the front of a shell command, where a space in the build
// path would split it into two words.
std::string Binary() { return Quote(SHORTORDER_BINARY); }

TEST(AutomationCommandLineTest, AutoplayWinsTheChosenLevelHeadless) {
    binaryrun::TempFolder data("autoplay");
    const binaryrun::Run run =
        Shell(Binary() + " --headless --autoplay --level 1-1 --data-dir " + Quote(data.File("data")));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Both spaces are part of the match, so a change in the layout of the result line fails this
    // test and the checker test below.
    EXPECT_NE(run.output.find("1-1 won  coins "), std::string::npos) << run.output;
}

TEST(AutomationCommandLineTest, ALevelStartedFromTheCommandLineSpeaksTheSavedLanguage) {
    struct Case {
        const char* language;
        const char* targetTitle;
    };
    const Case cases[] = {{"French", "Objectif"}, {"Spanish", "Objetivo"}, {"English", "Target"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The folder is named after the language and both runs of a case use the same "data" path
        // in it. That shared path is how the choice made by the first run reaches the second.
        binaryrun::TempFolder data(std::string("level-language-") + c.language);
        // A first run chooses the language (the preferences are saved on the way out) ...
        const std::string choose = data.Write("choose.scenario", std::string("pref string savedLanguageIS ") +
                                                                     c.language + "\n");
        // Asserted, not just expected: if the choice was not saved, the title read from the second
        // run proves nothing.
        ASSERT_EQ(Shell(Binary() + " --headless --data-dir " + Quote(data.File("data")) + " --script " + Quote(choose))
                      .exitCode,
                  0);
        // ... and a level started straight from the command line speaks it.
        const binaryrun::Run run = Shell(Binary() + " --headless --level 1-1 --seconds 1 --data-dir " +
                                         Quote(data.File("data")) + " --dump " + Quote(data.File("dump.json")));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const nlohmann::json dump = binaryrun::ReadJson(data.File("dump.json"));
        const nlohmann::json* title = binaryrun::ObjectAt(dump, "Canvas/TargetPopUp/Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ((*title)["text"], c.targetTitle);
    }
}

// Values that used to be taken silently (the player's own data folder, an
// undefined cast of NaN, a wrapped-round seed) end the run with exit 2 and
// a line that says what is wrong, before anything is read or written.
TEST(AutomationCommandLineTest, BadValuesAtTheEdgesExitWithTwo) {
    // Each message is a fragment looked up anywhere in the output, so the wording around it is
    // free to change. The last seed is about 1.2e29, past the largest 64-bit number of about
    // 1.8e19, so it is well written but cannot be held.
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"--data-dir ''", "empty path"},
        {"--seconds nan", "not NaN"},
        {"--seconds -0.5", "outside"},
        {"--seed -1", "written in digits"},
        {"--seed 123456789012345678901234567890", "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // The arguments go in unquoted on purpose: the shell has to split "--seconds nan" into two
        // words and turn '' into an empty argument.
        const binaryrun::Run run = Shell(Binary() + " --headless --scene TestScene " + c.args);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST(AutomationCommandLineTest, CheckerFailsTheRunWhenASubLevelIsLost) {
    binaryrun::TempFolder data("check");
    // One level the bot can win and one it cannot: 500 dishes in 20 seconds would take 25 a
    // second. The pair shows that a single loss fails the run while the win is still reported.
    const std::string file = data.Write("levels.json", R"({
      "tableNo": 1,
      "levels": [ { "subLevels": [
        { "levelTime": 20, "coins": 3, "customerDataList": [ { "serveItems": ["drink"] } ] },
        { "levelTime": 20, "dishes": 500, "customerDataList": [ { "serveItems": ["drink"] } ] }
      ] } ]
    })");
    // With two jobs the sub-levels may finish in either order, so the checks below look for each
    // line by itself and not for their sequence.
    const binaryrun::Run run = Shell(Binary() + " --check-levels BreakFastRes --level-file " + Quote(file) +
                                     " --check-jobs 2 --data-dir " + Quote(data.File("plays")));
    // A lost level gives 1, while the refused options in the other tests give 2, so a script can
    // tell the two apart.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("1-1 won  coins "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("1-2 lost  dishes "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("BreakFastRes: 1 of 2 sub-levels won"), std::string::npos) << run.output;
}

// The arguments also make the test's name, and GoogleTest refuses two cases of the same name, so
// rows must still differ once CaseName has been applied.
struct BadOption {
    std::string arguments;
    std::string message;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// BadOption. Without it a failure would show the struct as raw bytes.
void PrintTo(const BadOption& c, std::ostream* os) { *os << c.arguments; }

class AutomationBadOptionTest : public testsupport::GameTestWorld, public ::testing::WithParamInterface<BadOption> {};

TEST_P(AutomationBadOptionTest, ExitsWithTwoAndSaysWhy) {
    binaryrun::TempFolder data("badoption");
    const binaryrun::Run run = Shell(Binary() + " --headless --data-dir " + Quote(data.File("data")) + " " + GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
}

// The first two rows fail for different reasons: 99-1 is well formed but names no level, while 3
// lacks the second number. The third is refused for the restaurant it names.
INSTANTIATE_TEST_SUITE_P(Options, AutomationBadOptionTest,
                         ::testing::Values(BadOption{"--level 99-1", "There is no level 99-1 of BreakFastRes"},
                                           BadOption{"--level 3", "expected N-M"},
                                           BadOption{"--check-levels NoSuchRes", "cannot play NoSuchRes"}),
                         [](const auto& info) { return testsupport::CaseName(info.param.arguments); });

// The two numbers count only when ok is true; the zeros in the refused rows are fillers that no
// check reads.
struct LevelName {
    std::string text;
    bool ok;
    int levelNo;
    int subLevelNo;
};

void PrintTo(const LevelName& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class LevelNameTest : public testsupport::GameTestWorld, public ::testing::WithParamInterface<LevelName> {};

TEST_P(LevelNameTest, ReadsTwoPositiveNumbers) {
    // Starting at -1, which no row expects, makes a parser that reports success without setting a
    // number fail the checks below.
    int levelNo = -1, subLevelNo = -1;
    EXPECT_EQ(ParseLevelName(GetParam().text, levelNo, subLevelNo), GetParam().ok);
    // After a refusal the numbers are left unchecked, so callers should not rely on what they hold
    // then.
    if (GetParam().ok) {
        EXPECT_EQ(levelNo, GetParam().levelNo);
        EXPECT_EQ(subLevelNo, GetParam().subLevelNo);
    }
}

// The refused rows each break one rule: 0-1 has a number below 1, "3-" and "-2" lack a side, 3-2-1
// goes on after a complete name, a-b has no digits, and "3 -2" has a space before the dash.
INSTANTIATE_TEST_SUITE_P(Names, LevelNameTest,
                         ::testing::Values(LevelName{"3-2", true, 3, 2}, LevelName{"15-3", true, 15, 3},
                                           LevelName{"0-1", false, 0, 0}, LevelName{"3-", false, 0, 0}, LevelName{"-2", false, 0, 0},
                                           LevelName{"3-2-1", false, 0, 0}, LevelName{"a-b", false, 0, 0},
                                           LevelName{"3 -2", false, 0, 0}),
                         [](const auto& info) { return "Text" + testsupport::CaseName(info.param.text); });

}  // namespace
