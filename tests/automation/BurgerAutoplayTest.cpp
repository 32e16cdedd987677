// The autoplay bot in the real burger shop: it knows the kitchen only from
// what the kitchen declares (sources, stoves, plates, recipes, routing), and
// wins sub-levels from each stage of the menu with the base kitchen.
#include "automation/LevelChecker.h"
#include "automation/LevelPlayFixture.h"
#include "level/LevelLibrary.h"
#include "model/SubLevels.h"

namespace automationtest {
namespace {

struct BurgerLevelCase {
    int levelNo;
    int subLevelNo;
    const char* what;
};

void PrintTo(const BurgerLevelCase& c, std::ostream* os) { *os << c.levelNo << "-" << c.subLevelNo << " " << c.what; }

class BurgerAutoplayTest : public LevelPlayTest, public ::testing::WithParamInterface<BurgerLevelCase> {};

TEST_P(BurgerAutoplayTest, BotWinsTheShippedSubLevel) {
    const BurgerLevelCase& c = GetParam();
    const SubLevels* level = LevelLibrary::Instance().Find("BurgerShopRes", c.levelNo, c.subLevelNo);
    ASSERT_NE(level, nullptr);
    const LevelChecker::Result result = LevelChecker::PlayOne(*level, "BurgerShopRes", folder.Path(), {});
    EXPECT_EQ(result.problem, "");
    EXPECT_TRUE(result.Won()) << LevelChecker::Line(result);
    EXPECT_GT(result.taps, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, BurgerAutoplayTest,
    ::testing::Values(BurgerAutoplayTest::ParamType{1, 1, "PlainBurgersAndJuice"},
                      BurgerAutoplayTest::ParamType{6, 2, "CheeseAndLettuce"},
                      BurgerAutoplayTest::ParamType{9, 3, "HotDogsWithKetchup"},
                      BurgerAutoplayTest::ParamType{13, 1, "FriesAndTheWholeMenu"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace automationtest
