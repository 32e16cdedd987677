// The autoplay bot in the real donut shop: it knows the kitchen only from
// what the kitchen declares (sources, the waffle iron it must start, stoves,
// plates, recipes, routing), and wins sub-levels from each stage of the menu
// with the base kitchen.
#include "automation/LevelChecker.h"
#include "automation/LevelPlayFixture.h"
#include "level/LevelLibrary.h"
#include "model/SubLevels.h"

namespace automationtest {
namespace {

struct DonutLevelCase {
    int levelNo;
    int subLevelNo;
    const char* what;
};

void PrintTo(const DonutLevelCase& c, std::ostream* os) { *os << c.levelNo << "-" << c.subLevelNo << " " << c.what; }

class DonutAutoplayTest : public LevelPlayTest, public ::testing::WithParamInterface<DonutLevelCase> {};

TEST_P(DonutAutoplayTest, BotWinsTheShippedSubLevel) {
    const DonutLevelCase& c = GetParam();
    const SubLevels* level = LevelLibrary::Instance().Find("DonutShopRes", c.levelNo, c.subLevelNo);
    ASSERT_NE(level, nullptr);
    const LevelChecker::Result result = LevelChecker::PlayOne(*level, "DonutShopRes", folder.Path(), {});
    EXPECT_EQ(result.problem, "");
    EXPECT_TRUE(result.Won()) << LevelChecker::Line(result);
    EXPECT_GT(result.taps, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, DonutAutoplayTest,
    ::testing::Values(DonutAutoplayTest::ParamType{1, 2, "DonutsAndMilkshakes"},
                      DonutAutoplayTest::ParamType{4, 3, "PastriesWithJelly"},
                      DonutAutoplayTest::ParamType{6, 2, "WafersFromTheTappedIron"},
                      DonutAutoplayTest::ParamType{10, 1, "TheWholeMenu"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace automationtest
