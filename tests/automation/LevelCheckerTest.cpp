// The level checker: its report, its exit code and what it refuses to check.
#include <fstream>
#include <sstream>

#include "automation/LevelChecker.h"
#include "automation/LevelPlayFixture.h"
#include "support/CaseName.h"
#include "world/GameTestWorld.h"

namespace automationtest {
namespace {

// Builds a result by hand, without playing anything, so the report tests can choose every number
// they print. `problem` is left as a new Result has it; Broken fills it in.
LevelChecker::Result Played(int levelNo, int subLevelNo, LevelOutcome::State state, const std::string& kind,
                            int achieved, int target, const std::string& reason = "", double seconds = 60.0) {
    LevelChecker::Result result;
    result.outcome.state = state;
    result.outcome.levelNo = levelNo;
    result.outcome.subLevelNo = subLevelNo;
    result.outcome.targetKind = kind;
    result.outcome.achieved = achieved;
    result.outcome.target = target;
    result.outcome.reason = reason;
    result.playedSeconds = seconds;
    return result;
}

LevelChecker::Result Broken(int levelNo, int subLevelNo, const std::string& problem) {
    // The play is left in the Playing state with 12 of 50 coins on purpose: the expected lines for
    // a broken play show the problem alone, so these numbers must not appear in them.
    LevelChecker::Result result = Played(levelNo, subLevelNo, LevelOutcome::State::Playing, "coins", 12, 50);
    result.problem = problem;
    return result;
}

// One result with the exact report line it must give, spacing included, and whether it counts as
// won.
struct LineCase {
    LevelChecker::Result result;
    std::string line;
    bool won;
};

// GoogleTest finds this overload by the parameter's type and prints the expected line for a
// failing case, in place of the struct's raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class LevelCheckerLineTest : public testsupport::GameTestWorld, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LevelCheckerLineTest, OneLinePerSubLevel) {
    const LineCase& c = GetParam();
    EXPECT_EQ(LevelChecker::Line(c.result), c.line);
    // Won() is checked next to the text, so the line and the value that callers act on cannot
    // drift apart.
    EXPECT_EQ(c.result.Won(), c.won);
}

// The margin is achieved minus target with its sign always shown: 64 of 50 gives +14, 9 of 9 is a
// win with +0, and 11 of 14 gives -3. The test name is the text before the first double space,
// such as "3-2 won", so two cases must not share both sub-level and outcome.
INSTANTIATE_TEST_SUITE_P(
    Report, LevelCheckerLineTest,
    ::testing::Values(
        LineCase{Played(3, 2, LevelOutcome::State::Won, "coins", 64, 50), "3-2 won  coins 64/50  margin +14", true},
        LineCase{Played(12, 3, LevelOutcome::State::Won, "likes", 9, 9), "12-3 won  likes 9/9  margin +0", true},
        LineCase{Played(4, 1, LevelOutcome::State::Lost, "dishes", 11, 14, "time up"),
                 "4-1 lost  dishes 11/14  margin -3  (time up)", false},
        // A side target broken with the main target met is still a loss.
        LineCase{Played(9, 2, LevelOutcome::State::Lost, "coins", 80, 60, "side target broken: no angry customer"),
                 "9-2 lost  coins 80/60  margin +20  (side target broken: no angry customer)", false},
        LineCase{Broken(5, 2, "crashed (signal 11)"), "5-2 lost  crashed (signal 11)", false},
        LineCase{Broken(7, 1, "did not end after 1800 s"), "7-1 lost  did not end after 1800 s", false}),
    [](const auto& info) { return testsupport::CaseName(info.param.line.substr(0, info.param.line.find("  "))); });

// The same sub-level played with the base kitchen and with the full one, and the single line that
// joins the two.
struct TwoKitchensCase {
    const char* name;
    LevelChecker::Result base;
    LevelChecker::Result full;
    std::string line;
};

void PrintTo(const TwoKitchensCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class LevelCheckerTwoKitchensLineTest : public testsupport::GameTestWorld,
                                        public ::testing::WithParamInterface<TwoKitchensCase> {};

TEST_P(LevelCheckerTwoKitchensLineTest, TheFullKitchensPlayFollowsTheBaseOne) {
    EXPECT_EQ(LevelChecker::Line(GetParam().base, GetParam().full), GetParam().line);
}

// A full kitchen that wins adds only its margin: 95 of 50 gives "full kitchen +45". One that loses
// adds its whole outcome without repeating the sub-level number. The last case shows that a lost
// base play does not hide the full kitchen's win, 52 of 50 giving +2.
INSTANTIATE_TEST_SUITE_P(
    Report, LevelCheckerTwoKitchensLineTest,
    ::testing::Values(
        TwoKitchensCase{"both won", Played(3, 2, LevelOutcome::State::Won, "coins", 64, 50),
                        Played(3, 2, LevelOutcome::State::Won, "coins", 95, 50),
                        "3-2 won  coins 64/50  margin +14  full kitchen +45"},
        TwoKitchensCase{"full kitchen lost", Played(4, 1, LevelOutcome::State::Won, "dishes", 15, 14),
                        Played(4, 1, LevelOutcome::State::Lost, "dishes", 11, 14, "side target broken: no burned item"),
                        "4-1 won  dishes 15/14  margin +1  full kitchen lost  dishes 11/14  margin -3  (side target "
                        "broken: no burned item)"},
        TwoKitchensCase{"full kitchen crashed", Played(5, 2, LevelOutcome::State::Won, "likes", 8, 8),
                        Broken(5, 2, "crashed (signal 11)"), "5-2 won  likes 8/8  margin +0  full kitchen lost  crashed (signal 11)"},
        TwoKitchensCase{"base lost", Played(6, 3, LevelOutcome::State::Lost, "coins", 40, 50, "time up"),
                        Played(6, 3, LevelOutcome::State::Won, "coins", 52, 50),
                        "6-3 lost  coins 40/50  margin -10  (time up)  full kitchen +2"}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

TEST(LevelCheckerSummaryTest, CountsTheWinsAndNamesTheTightestOne) {
    // The two wins have margins of 14 and 3, and the loss has -40. The play times add up to 300 s.
    const std::vector<LevelChecker::Result> results = {
        Played(1, 1, LevelOutcome::State::Won, "coins", 64, 50, "", 100.0),
        Played(1, 2, LevelOutcome::State::Won, "dishes", 17, 14, "", 120.0),
        Played(1, 3, LevelOutcome::State::Lost, "coins", 10, 50, "time up", 80.0),
    };
    // Only wins count for the smallest margin, so it is +3 from 1-2 and not the loss's -40. The
    // 300 s played in 0.1 s give the 3000x.
    EXPECT_EQ(LevelChecker::Summary("BreakFastRes", results, 0.1),
              "BreakFastRes: 2 of 3 sub-levels won, smallest margin +3 (1-2); 300 s of play in 0.10 s (3000x real time)");
    // A single loss is enough for exit code 1; the next check drops the lost third result and gets
    // 0.
    EXPECT_EQ(LevelChecker::ExitCode(results), 1);
    EXPECT_EQ(LevelChecker::ExitCode({results[0], results[1]}), 0);
    EXPECT_EQ(LevelChecker::ExitCode({}), 1);  // nothing proved
}

// A casual player must win every sub-level of the first three levels; a
// loss later is reported but does not fail the run.
struct CasualCase {
    // Used directly as the test's name, so it may hold only letters and digits, with no spaces.
    std::string name;
    std::vector<LevelChecker::Result> casual;
    int exitCode;
    std::string named;  // the lost sub-level the output names, or empty
};

void PrintTo(const CasualCase& c, std::ostream* os) { *os << c.name; }

class LevelCheckerCasualTest : public testsupport::GameTestWorld, public ::testing::WithParamInterface<CasualCase> {};

TEST_P(LevelCheckerCasualTest, TheFirstThreeLevelsMustBeWonByACasualPlayer) {
    const CasualCase& c = GetParam();
    std::ostringstream out;
    // The verdict comes back as the exit code and the explanation goes to `out`, so both are
    // checked.
    EXPECT_EQ(LevelChecker::CasualExitCode(c.casual, out), c.exitCode);
    if (c.named.empty()) {
        // Nothing at all may be written when the run passes, and that includes a loss on level 4.
        EXPECT_EQ(out.str(), "");
    } else {
        // `named` is only the start of the lost sub-level's report line, so whatever follows it,
        // such as the reason, is not compared. The double space inside it has to match the format
        // of Line.
        EXPECT_NE(out.str().find("casual player must win every sub-level of the first 3 levels: " + c.named),
                  std::string::npos)
            << out.str();
    }
}

// The cases sit on both sides of the limit: a loss on level 3 gives exit code 1, a loss on level 4
// gives 0. A crash counts as a loss, and a win by one coin, 51 of 50, is enough.
INSTANTIATE_TEST_SUITE_P(
    Checker, LevelCheckerCasualTest,
    ::testing::Values(
        CasualCase{"AllWon", {Played(1, 1, LevelOutcome::State::Won, "coins", 60, 50), Played(3, 3, LevelOutcome::State::Won, "coins", 51, 50)}, 0, ""},
        CasualCase{"LostOnLevel3", {Played(1, 1, LevelOutcome::State::Won, "coins", 60, 50), Played(3, 2, LevelOutcome::State::Lost, "dishes", 6, 7, "time up")}, 1, "3-2 lost  dishes 6/7"},
        CasualCase{"CrashedOnLevel1", {Broken(1, 2, "crashed (signal 11)")}, 1, "1-2 lost  crashed"},
        CasualCase{"LostOnLevel4IsOnlyReported", {Played(4, 1, LevelOutcome::State::Lost, "coins", 40, 50, "time up")}, 0, ""}),
    [](const auto& info) { return info.param.name; });

// Runs the checker over a level file of the test's own.
class LevelCheckerRunTest : public LevelPlayTest {
protected:
    void SetUp() override {
        LevelPlayTest::SetUp();
        // Each play makes its own progress store and preferences in its own data folder.
        GameProgressSavor::DestroyForTests();
        // This follows the base set-up, so the plays do not start with preferences that it left in
        // memory.
        engine::DevicePreferences::ResetForTests("");
    }
    // Writes the level text to a file, runs the whole checker on it and returns its exit code. The
    // report comes back through `output`, which callers also attach to their failure messages.
    int Check(const std::string& scene, const std::string& fileText, std::string& output) {
        const std::string file = folder.File("levels.json");
        // The temporary stream is closed at the end of the statement, so the checker reads a
        // complete file.
        std::ofstream(file) << fileText;
        LevelChecker::Options options;
        // The plays get a subfolder of their own, apart from the level file in the same temporary
        // folder.
        options.dataRoot = folder.File("plays");
        options.seeds = 1;
        std::ostringstream out;
        const int code = LevelChecker::Run(scene, file, options, out);
        output = out.str();
        return code;
    }
};

// The text gives no level or sub-level numbers; the report's 1-1 and 1-2 follow from the position
// in the arrays. One coffee order is enough for 6 coins, while 100000 cannot be earned in 30 s.
const char* kOnePossibleOneImpossible = R"({
  "tableNo": 1,
  "levels": [ { "subLevels": [
    { "levelTime": 30, "coins": 6, "customerDataList": [ { "serveItems": ["drink"] } ] },
    { "levelTime": 30, "coins": 100000, "customerDataList": [ { "serveItems": ["crape", "drink"] } ] }
  ] } ]
})";

TEST_F(LevelCheckerRunTest, ATargetFarTooHighIsReportedLostAndFailsTheRun) {
    std::string output;
    // Exit code 1 means that the levels were played and one was lost; input that is refused gives
    // 2.
    EXPECT_EQ(Check("BreakFastRes", kOnePossibleOneImpossible, output), 1);
    // The achieved coins depend on the play, so the line is checked in pieces around that number:
    // the outcome before it, the target and the sign of the margin after it.
    EXPECT_NE(output.find("1-1 won  coins "), std::string::npos) << output;
    EXPECT_NE(output.find("/6  margin +"), std::string::npos) << output;
    EXPECT_NE(output.find("1-2 lost  coins "), std::string::npos) << output;
    EXPECT_NE(output.find("/100000  margin -"), std::string::npos) << output;
    EXPECT_NE(output.find("(time up)"), std::string::npos) << output;
    EXPECT_NE(output.find("BreakFastRes: 1 of 2 sub-levels won"), std::string::npos) << output;
}

// One coins level the base kitchen wins: the full kitchen's crepes and coffee
// pay more, so its margin is larger; the exit code is the base kitchen's.
const char* kCrepesAndCoffee = R"({
  "tableNo": 1,
  "levels": [ { "subLevels": [
    { "levelTime": 60, "coins": 6, "customerDataList": [ { "serveItems": ["crape", "drink"] },
      { "serveItems": ["crape"] }, { "serveItems": ["drink"] }, { "serveItems": ["crape", "drink"] } ] }
  ] } ]
})";

// Reads the signed number right after the first occurrence of `marker`: in "margin +14  full
// kitchen +45", "margin " gives 14 and "full kitchen " gives 45. stoi takes the sign and stops at
// the first character that is not a digit. If a word follows the marker, as in "full kitchen
// lost", it throws and the test fails.
int MarginAfter(const std::string& output, const std::string& marker) {
    const size_t at = output.find(marker);
    // -1000 stands for a marker that was not found; it is low enough to fail the lower bounds that
    // the caller checks.
    if (at == std::string::npos) return -1000;
    return std::stoi(output.substr(at + marker.size()));
}

TEST_F(LevelCheckerRunTest, TheFullKitchenIsPlayedToo_ItsMarginIsAddedAndTheBaseKitchenDecides) {
    std::string output;
    EXPECT_EQ(Check("BreakFastRes", kCrepesAndCoffee, output), 0) << output;
    // This finds the base kitchen's margin because the report line puts it ahead of the other
    // plays.
    const int base = MarginAfter(output, "margin ");
    // The trailing space matters: the summary writes "full kitchen:" with a colon, so it cannot be
    // taken for the margin.
    const int full = MarginAfter(output, "full kitchen ");
    EXPECT_GT(base, 0) << output;
    // The same orders are served in the same time, so the gain has to come from the upgrades.
    EXPECT_GT(full, base) << output;
    EXPECT_NE(output.find("BreakFastRes: 1 of 1 sub-levels won"), std::string::npos) << output;
    EXPECT_NE(output.find("BreakFastRes with the full kitchen: 1 of 1 sub-levels won"), std::string::npos) << output;
    // The casual player, slower to tap and to react, earns less in the same time.
    const int casual = MarginAfter(output, "casual ");
    // Zero is allowed, since meeting the target exactly is a win. This check also catches a
    // missing casual margin, which would be -1000 and would pass the comparison with the base on
    // the next line.
    EXPECT_GE(casual, 0) << output;
    EXPECT_LT(casual, base) << output;
    EXPECT_NE(output.find("BreakFastRes (casual player): 1 of 1 sub-levels won"), std::string::npos) << output;
}

TEST_F(LevelCheckerRunTest, ALevelLostWithBothKitchensIsCountedInBothSummaries) {
    std::string output;
    // The second sub-level is out of reach for the upgraded kitchen too, so its own summary must
    // also count 1 of 2.
    EXPECT_EQ(Check("BreakFastRes", kOnePossibleOneImpossible, output), 1);
    EXPECT_NE(output.find("BreakFastRes with the full kitchen: 1 of 2 sub-levels won"), std::string::npos) << output;
}

// A scene and level file that the checker must turn down, with a part of the message that gives
// the reason.
struct RefusedCase {
    std::string scene;
    std::string fileText;
    std::string message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.scene << ": " << c.message; }

class LevelCheckerRefusedTest : public LevelCheckerRunTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(LevelCheckerRefusedTest, SaysWhyAndPlaysNothing) {
    const RefusedCase& c = GetParam();
    std::string output;
    // Exit code 2 keeps refused input apart from 1, which reports a lost level.
    EXPECT_EQ(Check(c.scene, c.fileText, output), 2);
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
    // A won play is reported as "1-1 won  coins ...", with spaces around the word, so finding "
    // won " would mean that a level had been played.
    EXPECT_EQ(output.find(" won "), std::string::npos) << output;
}

// Each case has one thing wrong, so its message can only come from that. The two scene cases use a
// level file that is valid for table 1, and the table mismatch is tried from both sides: the wrong
// scene for the file and the wrong table number for the scene. Test names are made from the
// messages, so these must differ.
INSTANTIATE_TEST_SUITE_P(
    BadInput, LevelCheckerRefusedTest,
    ::testing::Values(
        RefusedCase{"Hometown_Map", kOnePossibleOneImpossible, "cannot play Hometown_Map"},
        RefusedCase{"NoSuchRes", kOnePossibleOneImpossible, "cannot play NoSuchRes"},
        RefusedCase{"BurgerShopRes", kOnePossibleOneImpossible, "the levels of table 1, not of BurgerShopRes"},
        RefusedCase{"BreakFastRes", R"({ "tableNo": 1, "levels": [ { "subLevels": [ { "levelTime": 30,
            "coins": 5, "customerDataList": [ { "serveItems": ["crapeBanana"] } ] } ] } ] })",
                    "unknown dish \"crapeBanana\""},
        RefusedCase{"BreakFastRes", "{ not json", "malformed JSON"},
        RefusedCase{"BreakFastRes", R"({ "tableNo": 2, "levels": [ { "subLevels": [ { "levelTime": 30,
            "coins": 5, "customerDataList": [ { "serveItems": ["drink"] } ] } ] } ] })",
                    "the levels of table 2, not of BreakFastRes"}),
    [](const auto& info) { return testsupport::CaseName(info.param.message); });

}  // namespace
}  // namespace automationtest
