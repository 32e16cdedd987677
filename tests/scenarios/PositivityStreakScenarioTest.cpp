// The positivity streak played by the built game headless on a moved clock
// (the scenario's checks fail the run): three days of four activities each,
// a gift a day, and the streak back at day 1 after the third.
#include <gtest/gtest.h>

#include "scenarios/BinaryRun.h"

TEST(PositivityStreakScenarioTest, ThreeDaysRunOnAMovedClockAndTheStreakStartsAgain) {
    binaryrun::TempFolder folder("positivity-streak");
    const auto run = binaryrun::PlayScenarioIn(folder, "positivity_streak.scenario");
    ASSERT_EQ(run.exitCode, 0) << run.output;
}
