// The autoplay bot in the real seafood restaurant: from what the kitchen
// declares it cooks, tops, pours and starts the salad mixer, and wins
// sub-levels from each stage of the menu with the base kitchen.
#include "automation/LevelChecker.h"
#include "automation/LevelPlayFixture.h"
#include "level/LevelLibrary.h"
#include "model/SubLevels.h"

namespace automationtest {
namespace {

struct SeafoodLevelCase {
    int levelNo;
    int subLevelNo;
    const char* what;
};

void PrintTo(const SeafoodLevelCase& c, std::ostream* os) { *os << c.levelNo << "-" << c.subLevelNo << " " << c.what; }

class SeafoodAutoplayTest : public LevelPlayTest, public ::testing::WithParamInterface<SeafoodLevelCase> {};

TEST_P(SeafoodAutoplayTest, BotWinsTheShippedSubLevel) {
    const SeafoodLevelCase& c = GetParam();
    const SubLevels* level = LevelLibrary::Instance().Find("SeaFoodRes", c.levelNo, c.subLevelNo);
    ASSERT_NE(level, nullptr);
    const LevelChecker::Result result = LevelChecker::PlayOne(*level, "SeaFoodRes", folder.Path(), {});
    EXPECT_EQ(result.problem, "");
    EXPECT_TRUE(result.Won()) << LevelChecker::Line(result);
    EXPECT_GT(result.taps, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, SeafoodAutoplayTest,
    ::testing::Values(SeafoodAutoplayTest::ParamType{1, 1, "FishAndWine"},
                      SeafoodAutoplayTest::ParamType{4, 2, "LobsterAndFishToppings"},
                      SeafoodAutoplayTest::ParamType{7, 1, "FruitSaladFromTheTappedMixer"},
                      SeafoodAutoplayTest::ParamType{10, 3, "TheWholeMenu"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace automationtest
