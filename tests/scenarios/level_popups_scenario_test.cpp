// The level's popups played by the built game from scenario files, headless,
// each in breakfast-house level 1-2 on a fresh install (a sub-level 2 is never
// guided, so the pause button answers from the first second).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "scenarios/BinaryRun.h"

using binaryrun::Quote;

namespace {

// Hands each scenario file to the built program in a separate run, so the checks inside a scenario
// reach the test only through the exit code, with the captured output printed on failure.
struct LevelScenario {
    const char* name;
    const char* file;
};
// Googletest finds this by argument-dependent lookup, so it must stay in the struct's namespace; a
// failure then names the scenario file.
void PrintTo(const LevelScenario& s, std::ostream* os) { *os << s.file; }

class LevelPopupScenario : public ::testing::TestWithParam<LevelScenario> {};

TEST_P(LevelPopupScenario, PlaysThroughWithEveryCheckHolding) {
    binaryrun::TempFolder folder(std::string("level-") + GetParam().name);
    const auto run = binaryrun::Shell(Quote(SHORTORDER_BINARY) + " --headless --data-dir " + Quote(folder.File("data")) +
                                      " --level 1-2 --script " + Quote(binaryrun::ScenarioFile(GetParam().file)));
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// The case name becomes part of the test's name, so it must be unique and hold no spaces or
// dashes.
INSTANTIATE_TEST_SUITE_P(Level, LevelPopupScenario,
                         ::testing::Values(LevelScenario{"FocusLostPauses", "level_focus_pause.scenario"},
                                           LevelScenario{"LeavingAsksFirst", "level_leave_asks.scenario"},
                                           LevelScenario{"EscapeAndReturn", "level_keys.scenario"}),
                         [](const ::testing::TestParamInfo<LevelScenario>& info) { return std::string(info.param.name); });

}  // namespace
