// A session of levels in a row: from the map into a level and back through
// the end panels, winning and losing, with the purse checked after each.
#include <sstream>

#include "automation/LevelPlayFixture.h"
#include "automation/Soak.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"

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

TEST_F(SoakTest, TheFirstMapFromAFreshInstallReachesTheNextTown) {
    world = std::make_unique<engine::Engine>();
    RegisterGameScenes(*world);
    std::ostringstream progress;
    const SoakReport report = RunFirstMapSoak(*world, 1000, &progress);
    ASSERT_TRUE(report.Ok()) << report.Summary() << "\n" << progress.str();
    EXPECT_EQ(report.keys, 65);
    // The keys are stored for the first map, which is no longer the live one.
    GameConstentController::liveMapName = GameConstentController::mapOneName;
    EXPECT_EQ(GameBusinessModel::TotalKeys(), 65);
    EXPECT_TRUE(report.nextMapOpened);
    EXPECT_TRUE(world->IsSceneLoaded("Italy_Map"));
    EXPECT_GE(report.minCoins, 0);
    EXPECT_GE(report.minGems, 0);
    EXPECT_LE(report.maxLives, 5);
    EXPECT_NE(progress.str().find("SeaFoodRes"), std::string::npos) << "the last table was played";
}

}  // namespace
}  // namespace automationtest
