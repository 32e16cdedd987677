// The level file's guided levels: the reader keeps them and refuses a guided
// level whose first orders are not the dishes its guidance teaches (such a
// level would leave the player's taps held).
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/LevelFileReader.h"
#include "model/RestLevels.h"
#include "support/CaseName.h"

namespace {

// A breakfast file of three levels: level 2 teaches the chocolate crepe and
// then the coffee, level 3 (the second guided level) the white cream crepe.
std::string File(const std::string& guided, const std::string& level2Orders, const std::string& level3Orders) {
    // Each level has one sub-level with fixed time and coins. Just the orders differ, so an issue
    // found in a case comes from its orders or its guided list.
    auto level = [](const std::string& orders) {
        return R"({"subLevels": [{"levelTime": 60, "coins": 10, "customerDataList": )" + orders + "}]}";
    };
    // Level numbers count from 1 while the issue paths count from 0, so level 2 is reported as
    // levels[1].
    return R"({"tableNo": 1, "aListOfTutGameLevel": )" + guided + R"(, "levels": [)" +
           level(R"([{"serveItems": ["crape"]}])") + "," + level(level2Orders) + "," + level(level3Orders) + "]}";
}

// A valid first lesson: the chocolate crepe alone, then an order that starts with the coffee and
// may hold more. The third order is free.
const std::string kLesson2 = R"([{"serveItems": ["crapeChocolate"]}, {"serveItems": ["drink", "crape"]}, {"serveItems": ["crape"]}])";
// The second lesson allows company: the white cream crepe has to come first, but a drink may
// follow it in the same order.
const std::string kLesson3 = R"([{"serveItems": ["crapeWhiteCream", "drink"]}])";

struct GuidedCase {
    const char* name;
    std::string text;
    std::string path;    // empty: the file loads
    // A part of the expected message, not the whole text.
    std::string reason;
};

std::vector<GuidedCase> Cases() {
    // The path of level 2's order list; a case adds [0] or [1] when a single order is at fault.
    const std::string l2 = "levels[1].subLevels[0].customerDataList";
    return {
        {"taught dishes first", File("[2, 3]", kLesson2, kLesson3), "", ""},
        {"first order another dish", File("[2, 3]", R"([{"serveItems": ["crape"]}, {"serveItems": ["drink"]}])", kLesson3),
         l2 + "[0]", "must start with crapeChocolate, not crape"},
        {"the coffee not next", File("[2, 3]", R"([{"serveItems": ["crapeChocolate"]}, {"serveItems": ["crape", "drink"]}])", kLesson3),
         l2 + "[1]", "must start with drink, not crape"},
        {"a dish that leaves the level guided with company",
         File("[2, 3]", R"([{"serveItems": ["crapeChocolate", "drink"]}, {"serveItems": ["drink"]}])", kLesson3), l2 + "[0]",
         "must be crapeChocolate alone"},
        {"too few orders", File("[2, 3]", R"([{"serveItems": ["crapeChocolate"]}])", kLesson3), l2, "needs 2 first orders"},
        {"second guided level", File("[2, 3]", kLesson2, R"([{"serveItems": ["crapeChocolate"]}])"),
         "levels[2].subLevels[0].customerDataList[0]", "must start with crapeWhiteCream"},
        {"a level not in the file", File("[2, 3, 4]", kLesson2, kLesson3), "aListOfTutGameLevel[2]", "not in the file"},
        {"a level listed twice", File("[2, 3, 2]", kLesson2, kLesson3), "aListOfTutGameLevel[2]", "listed twice"},
        {"not a list", File("2", kLesson2, kLesson3), "aListOfTutGameLevel", "must be a list"},
        {"a level as text", File(R"([2, "3"])", kLesson2, kLesson3), "aListOfTutGameLevel[1]", "whole number"},
        {"level zero", File("[0]", kLesson2, kLesson3), "aListOfTutGameLevel[0]", "level number from 1"},
        {"a huge number", File("[99999999999]", kLesson2, kLesson3), "aListOfTutGameLevel[0]", "not in the file"},
    };
}

// The test framework finds this overload by its name and argument, and prints the case name in
// place of the raw bytes.
void PrintTo(const GuidedCase& c, std::ostream* os) { *os << c.name; }

class GuidedLevelsReaderTest : public ::testing::TestWithParam<GuidedCase> {};

TEST_P(GuidedLevelsReaderTest, ChecksTheFirstOrdersOfEachGuidedLevel) {
    const GuidedCase& c = GetParam();
    const LevelFileResult result = LevelFileReader::Read(c.text, "Guided.json");
    // Collected up front so that a failure in either branch shows everything the reader reported.
    std::string issues;
    for (const LevelIssue& issue : result.issues) issues += "\n  " + issue.Line();
    if (c.path.empty()) {
        ASSERT_TRUE(result.Ok()) << issues;
        EXPECT_FALSE(result.levels->aListOfTutGameLevel.empty());
        return;
    }
    EXPECT_FALSE(result.Ok());
    bool found = false;
    // The path must match exactly and the reason in part. Other errors may stand beside the
    // expected one.
    for (const LevelIssue& issue : result.Errors())
        found = found || (issue.path == c.path && issue.reason.find(c.reason) != std::string::npos);
    EXPECT_TRUE(found) << "expected " << c.path << ": ..." << c.reason << "\ngot:" << issues;
}

// Test names may hold letters, digits and underscores, but the case names contain spaces, so they
// go through CaseName first.
INSTANTIATE_TEST_SUITE_P(Cases, GuidedLevelsReaderTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<GuidedCase>& info) { return testsupport::CaseName(info.param.name); });

// A lesson belongs to a place in the list, not to a level number. With [3, 2] level 3 comes first
// and gets the orders of the first lesson, and level 2 gets those of the second.
TEST(GuidedLevelsReaderTest, KeepsTheListInOrder) {
    const LevelFileResult result = LevelFileReader::Read(File("[3, 2]", kLesson3, kLesson2), "Guided.json");
    // Level 3 is now the first guided level and must teach the chocolate crepe: here it does.
    ASSERT_TRUE(result.Ok());
    // A sorted list would read 2, 3 and hand each level the other one's lesson.
    EXPECT_EQ(result.levels->aListOfTutGameLevel, (std::vector<int>{3, 2}));
}

}  // namespace
