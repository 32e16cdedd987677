// A session of levels in a row: from the map into a level and back through
// the end panels, winning and losing, with the purse checked after each.
#include <sstream>

#include "automation/LevelPlayFixture.h"
#include "automation/Soak.h"
#include "economy/GameBusinessModel.h"

namespace automationtest {
namespace {

class SoakTest : public LevelPlayTest {};

TEST_F(SoakTest, LevelsInARowGoThroughTheEndPanelsAndKeepThePurseSound) {
    world = std::make_unique<engine::Engine>();
    RegisterGameScenes(*world);
    std::ostringstream progress;
    const SoakReport report = RunSoak(*world, 8, &progress);
    ASSERT_TRUE(report.Ok()) << report.Summary() << "\n" << progress.str();
    EXPECT_EQ(report.played, 8);
    EXPECT_GE(report.won, 1);
    EXPECT_GE(report.lost, 1) << "the slow player's levels are lost";
    EXPECT_GE(report.minCoins, 0);
    EXPECT_GE(report.minGems, 0);
    EXPECT_GE(report.minLives, 0);
    EXPECT_LE(report.maxLives, 5);
    // Wins move the table on, and losses cost lives.
    EXPECT_GT(report.highestLevel, 1);
    EXPECT_LT(GameBusinessModel::Lives(), 5);
    EXPECT_NE(progress.str().find("8: "), std::string::npos) << "one line per level";
}

}  // namespace
}  // namespace automationtest
