/*
 * Checks how key and wheel lines are read into scenario commands, without running them. One good
 * scenario covers the accepted forms, and a parameterised test then feeds one bad line at a time
 * and looks for the expected words in the message.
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
void PrintTo(const VerbCase& c, std::ostream* os) { *os << c.line; }

}  // namespace

// Enter is a second spelling of Return. The number of arguments decides the kind of wheel command:
// two mean an object path and notches, three mean X, Y and notches.
TEST(ScenarioInputVerbsTest, KeysAndTheWheelReadTheirArguments) {
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(Scenario::Parse("key Escape\nkey Enter\nkey Space\nkey Back\nwheel Canvas/List -2\nwheel 1500 400 0.5\n",
                                scenario, error))
        << error;
    const auto& c = scenario.Commands();
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[0].kind, Kind::KeyPress);
    EXPECT_EQ(c[0].key, engine::Key::Escape);
    EXPECT_EQ(c[1].key, engine::Key::Return);
    EXPECT_EQ(c[2].key, engine::Key::Space);
    EXPECT_EQ(c[3].key, engine::Key::Back);
    EXPECT_EQ(c[4].kind, Kind::WheelObject);
    EXPECT_EQ(c[4].name, "Canvas/List");
    EXPECT_FLOAT_EQ(c[4].notches, -2.0f);
    EXPECT_EQ(c[5].kind, Kind::WheelPoint);
    EXPECT_EQ(c[5].point, (engine::Vec2{1500, 400}));
    EXPECT_FLOAT_EQ(c[5].notches, 0.5f);
}

class ScenarioBadInputVerbTest : public testsupport::EngineTestWorld, public ::testing::WithParamInterface<VerbCase> {};

TEST_P(ScenarioBadInputVerbTest, SaysWhatIsWrong) {
    Scenario scenario;
    std::string error;
    EXPECT_FALSE(Scenario::Parse(GetParam().line, scenario, error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// Key names are case-sensitive, so "escape" is refused. The argument count also decides what a
// wheel message blames: with two, "down" is taken as the notches, and with three, "left 400" is
// taken as the point.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScenarioBadInputVerbTest,
    ::testing::Values(VerbCase{"key", "'key' needs a key (Escape, Return, Enter, Space or Back)"},
                      VerbCase{"key escape", "'escape' is not a key"},
                      VerbCase{"key Escape Return", "'key' takes only a key"},
                      VerbCase{"wheel Canvas/List", "'wheel' needs an object path or a canvas point X Y, then notches"},
                      VerbCase{"wheel Canvas/List down", "'down' is not a number of notches"},
                      VerbCase{"wheel left 400 -1", "'left 400' is not a canvas point"},
                      VerbCase{"scroll 1", "'scroll' is not a command (load, wait, tap, press, move, release, pref, "
                                           "progress, check, dump, screenshot, focus, key, wheel, quit)"}),
    [](const ::testing::TestParamInfo<VerbCase>& info) {
        // Characters that GoogleTest does not allow in names become underscores: "key escape"
        // turns into key_escape. The cast matters because isalnum is undefined for negative char
        // values.
        std::string name;
        for (const char* p = info.param.line; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });
