#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "level/LevelFileReader.h"
#include "world/GameTestWorld.h"

namespace {

// A file of `count` one-sub-level levels for a table.
std::string Table(int tableNo, int count) {
    const std::string dish = tableNo == 5 ? "soup" : tableNo == 4 ? "wine" : tableNo == 1 ? "crape" : "drink";
    std::string levels;
    for (int i = 0; i < count; ++i) {
        if (i > 0) levels += ", ";
        levels += R"({"subLevels": [{"levelTime": 60, "coins": 10, "customerDataList": [{"serveItems": [")" + dish +
                  R"("]}]}]})";
    }
    return R"({"tableNo": )" + std::to_string(tableNo) + R"(, "levels": [)" + levels + "]}";
}

struct BlockCase {
    const char* name;
    int tableNo;
    int count;
    bool loads;
};
void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.name << " (table " << c.tableNo << ", " << c.count << " levels)";
}

class LevelBlocksOfFiveTest : public testsupport::GameTestWorld, public ::testing::WithParamInterface<BlockCase> {};

// The level list opens five levels at a time with a gift at every fifth key:
// a longer table that is not cut in blocks of five would never pay its last
// gift and would keep sending the player back to it from the next table.
TEST_P(LevelBlocksOfFiveTest, ARestaurantTableLongerThanFourLevelsComesInBlocksOfFive) {
    const BlockCase& c = GetParam();
    LevelFileResult result = LevelFileReader::Read(Table(c.tableNo, c.count), "Table.json");
    EXPECT_EQ(result.Ok(), c.loads);
    if (c.loads) {
        ASSERT_TRUE(result.Ok());
        EXPECT_EQ(result.levels->levels.size(), static_cast<size_t>(c.count));
        return;
    }
    ASSERT_EQ(result.Errors().size(), 1u);
    const LevelIssue& issue = result.Errors()[0];
    EXPECT_EQ(issue.path, "levels");
    EXPECT_NE(issue.reason.find("multiple of 5"), std::string::npos) << issue.Line();
    EXPECT_NE(issue.reason.find("not " + std::to_string(c.count)), std::string::npos) << issue.Line();
}

INSTANTIATE_TEST_SUITE_P(
    Counts, LevelBlocksOfFiveTest,
    ::testing::Values(BlockCase{"OneLevel", 1, 1, true}, BlockCase{"FourLevelsShowAllWithoutAGift", 1, 4, true},
                      BlockCase{"FiveLevels", 1, 5, true}, BlockCase{"SixLevels", 1, 6, false},
                      BlockCase{"NineLevels", 1, 9, false}, BlockCase{"TenLevels", 2, 10, true},
                      BlockCase{"TwelveLevels", 2, 12, false}, BlockCase{"FourteenLevels", 3, 14, false},
                      BlockCase{"FifteenLevels", 1, 15, true}, BlockCase{"ThirtyLevels", 4, 30, true},
                      BlockCase{"EventTableInOneLine", 5, 7, true}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return info.param.name; });

}  // namespace
