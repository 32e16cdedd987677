/*
 * Reads scenario lines for keys, the wheel and the clock, without running them. Good lines are
 * parsed together as one script, and each resulting command is checked for its kind and arguments.
 * Bad lines are parsed one at a time as a parameterised test, each paired with a part of the
 * message it must produce. That way both the refusal and its explanation are held fixed.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "engine/automation/Scenario.h"
#include "support/EngineTestWorld.h"

using engine::Scenario;
using engine::ScenarioCommand;
using Kind = ScenarioCommand::Kind;

namespace {

struct VerbCase {
    const char* line;
    const char* error;  // empty: the line reads
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of VerbCase. Failures
// then show the scenario line instead of raw bytes.
void PrintTo(const VerbCase& c, std::ostream* os) { *os << c.line; }

}  // namespace

TEST(ScenarioInputVerbsTest, KeysAndTheWheelReadTheirArguments) {
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(Scenario::Parse("key Escape\nkey Enter\nkey Space\nkey Back\nwheel Canvas/List -2\nwheel 1500 400 0.5\n",
                                scenario, error))
        << error;
    const auto& c = scenario.Commands();
    // Each line gives one command in script order, so the index below is the line's position.
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[0].kind, Kind::KeyPress);
    EXPECT_EQ(c[0].key, engine::Key::Escape);
    // "Enter" is a second name for the Return key.
    EXPECT_EQ(c[1].key, engine::Key::Return);
    EXPECT_EQ(c[2].key, engine::Key::Space);
    EXPECT_EQ(c[3].key, engine::Key::Back);
    // The number of arguments decides the form: two mean an object path and notches, three mean X,
    // Y and notches. A path with a missing number is therefore reported differently from a bad
    // point.
    EXPECT_EQ(c[4].kind, Kind::WheelObject);
    EXPECT_EQ(c[4].name, "Canvas/List");
    EXPECT_FLOAT_EQ(c[4].notches, -2.0f);
    EXPECT_EQ(c[5].kind, Kind::WheelPoint);
    EXPECT_EQ(c[5].point, (engine::Vec2{1500, 400}));
    EXPECT_FLOAT_EQ(c[5].notches, 0.5f);
}

TEST(ScenarioInputVerbsTest, ClockLinesReadSecondsAndALocalMoment) {
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(Scenario::Parse("clock advance 10800\nclock advance -3600.5\nclock set \"12/24/2026 17:30\"\n", scenario,
                                error))
        << error;
    const auto& c = scenario.Commands();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].kind, Kind::ClockAdvance);
    EXPECT_DOUBLE_EQ(c[0].seconds, 10800.0);
    // An advance may be negative and may have a fraction.
    EXPECT_DOUBLE_EQ(c[1].seconds, -3600.5);
    EXPECT_EQ(c[2].kind, Kind::ClockSet);
    // The quotes keep date and time together as one argument despite the space; the month comes
    // first.
    EXPECT_EQ(c[2].moment, engine::DateTime(2026, 12, 24, 17, 30));
}

// Joins the engine's test world with a row of the table, so each bad line runs as a test of its
// own.
class ScenarioBadInputVerbTest : public testsupport::EngineTestWorld, public ::testing::WithParamInterface<VerbCase> {};

TEST_P(ScenarioBadInputVerbTest, SaysWhatIsWrong) {
    Scenario scenario;
    std::string error;
    EXPECT_FALSE(Scenario::Parse(GetParam().line, scenario, error));
    // Looks for a part of the message, so a row can leave out the wording around it.
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// Key names are case-sensitive, so "escape" is refused. "1e12" is refused although it reads as a
// number, and "13/24/2026" because there is no month 13.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScenarioBadInputVerbTest,
    ::testing::Values(VerbCase{"key", "'key' needs a key (Escape, Return, Enter, Space or Back)"},
                      VerbCase{"key escape", "'escape' is not a key"},
                      VerbCase{"key Escape Return", "'key' takes only a key"},
                      VerbCase{"wheel Canvas/List", "'wheel' needs an object path or a canvas point X Y, then notches"},
                      VerbCase{"wheel Canvas/List down", "'down' is not a number of notches"},
                      VerbCase{"wheel left 400 -1", "'left 400' is not a canvas point"},
                      VerbCase{"scroll 1", "'scroll' is not a command (load, wait, tap, press, move, release, pref, "
                                           "progress, check, dump, screenshot, focus, key, wheel, clock, "
                                           "quit)"},
                      VerbCase{"clock", "'clock' needs 'advance SECONDS' or 'set"},
                      VerbCase{"clock advance", "'clock' needs 'advance SECONDS'"},
                      VerbCase{"clock advance soon", "'soon' is not a number of seconds to move the clock by"},
                      VerbCase{"clock advance 1e12", "'1e12' is not a number of seconds"},
                      VerbCase{"clock set 2026-12-24", "'2026-12-24' is not a local date and time"},
                      VerbCase{"clock set \"13/24/2026 10:00\"", "'13/24/2026 10:00' is not a local date and time"},
                      VerbCase{"clock stop 1", "'clock' needs 'advance SECONDS' or 'set"}),
    [](const ::testing::TestParamInfo<VerbCase>& info) {
        // Test names may hold only letters, digits and underscores, so "key escape" becomes
        // "key_escape". Names must also differ within the suite, so two lines that differ only in
        // punctuation would clash.
        std::string name;
        for (const char* p = info.param.line; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });
