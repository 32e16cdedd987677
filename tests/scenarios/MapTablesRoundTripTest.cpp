// From the first town map into the burger shop, the donut shop and the
// seafood restaurant and back, played by the built game headless from a
// scenario (its checks fail the run): each table building opens its level
// list, Play loads the table's scene, and leaving the level returns to the map.
#include <gtest/gtest.h>

#include "scenarios/BinaryRun.h"

TEST(MapTablesRoundTripTest, EachLaterTableOpensFromTheMapAndLeadsBackToIt) {
    binaryrun::TempFolder folder("map-tables");
    const auto run = binaryrun::PlayScenarioIn(folder, "map_tables_round_trip.scenario");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}
