/*
 * Checks how scenario text becomes a list of commands, without running any of them. Single lines
 * go through One, which expects exactly one command back, while the tests for line counting and
 * errors call Scenario::Parse directly. Together they fix the grammar: quoting, number formats,
 * the three kinds of check target, and error messages that carry the line number. A failed parse
 * must leave the scenario passed in as it was.
 */
#include <gtest/gtest.h>

#include "engine/automation/Scenario.h"

using engine::DumpQuery;
using engine::Scenario;
using engine::ScenarioCommand;
using Kind = ScenarioCommand::Kind;

namespace {

// Parses one line and returns a copy, since the scenario is local. If nothing was parsed it
// returns a default command, so the caller's checks fail normally instead of indexing an empty
// list.
ScenarioCommand One(const std::string& line) {
    Scenario scenario;
    std::string error;
    EXPECT_TRUE(Scenario::Parse(line, scenario, error)) << error;
    EXPECT_EQ(scenario.Commands().size(), 1u);
    return scenario.Commands().empty() ? ScenarioCommand{} : scenario.Commands()[0];
}

}  // namespace

TEST(ScenarioTest, EveryCommandReadsItsArguments) {
    EXPECT_EQ(One("load TestScene").name, "TestScene");
    // Seconds are turned into whole frames at 60 per second while parsing: 0.5 becomes 30, and
    // 0.008 is 0.48 of a frame, which rounds to 0.
    EXPECT_EQ(One("wait 0.5").frames, 30);
    EXPECT_EQ(One("wait 1").frames, 60);
    EXPECT_EQ(One("wait 0").frames, 0);
    EXPECT_EQ(One("wait 0.008").frames, 0) << "under half a frame";

    // The quotes keep a path with a space in one piece. Without them two words would be read as a
    // canvas point X Y.
    const ScenarioCommand tapPath = One("tap \"Canvas/Big Button\"");
    EXPECT_EQ(tapPath.kind, Kind::TapObject);
    EXPECT_EQ(tapPath.name, "Canvas/Big Button");
    const ScenarioCommand tapPoint = One("tap 960.5 540");
    EXPECT_EQ(tapPoint.kind, Kind::TapPoint);
    EXPECT_EQ(tapPoint.point, (engine::Vec2{960.5f, 540}));
    EXPECT_EQ(One("press 1 2").kind, Kind::Press);
    EXPECT_EQ(One("move 3 4").point, (engine::Vec2{3, 4}));
    EXPECT_EQ(One("release -5 6").kind, Kind::Release);

    const ScenarioCommand prefInt = One("pref int Music 1");
    EXPECT_EQ(prefInt.kind, Kind::Pref);
    EXPECT_EQ(prefInt.valueType, ScenarioCommand::ValueType::Int);
    EXPECT_EQ(prefInt.name, "Music");
    EXPECT_EQ(prefInt.intValue, 1);
    EXPECT_FLOAT_EQ(One("pref float Volume 0.25").floatValue, 0.25f);
    EXPECT_EQ(One("pref string Language French").value, "French");
    // Spaces around the value are dropped, but the one inside it stays, so an unquoted string may
    // hold several words.
    EXPECT_EQ(One("progress string Name  Sara Khapla ").value, "Sara Khapla") << "the rest of the line";
    // For a quoted string the outer quotes are removed and each escaped quote becomes a plain one.
    EXPECT_EQ(One("progress string Quote \"with \\\"quotes\\\" inside\"").value, "with \"quotes\" inside");
    EXPECT_EQ(One("progress int TotalCoins -250").intValue, -250);

    EXPECT_EQ(One("dump out/state.json").name, "out/state.json");
    EXPECT_EQ(One("screenshot shot.png").kind, Kind::Screenshot);
    EXPECT_FALSE(One("focus lost").focus);
    EXPECT_TRUE(One("focus gained").focus);
    EXPECT_EQ(One("quit").kind, Kind::Quit);
}

TEST(ScenarioTest, CheckTargetsAndValues) {
    struct Case {
        const char* line;
        DumpQuery::Kind kind;
        const char* target;
        // Stays empty unless the check names an object; a key or pointer target needs no path.
        const char* objectPath;
        const char* value;
    };
    // The first word decides the kind: a bare object takes a path and a field, a leading slash
    // makes a pointer, and anything else is a key. Quoting the word object turns it back into an
    // ordinary key. Values keep their raw text, quotes and brackets included.
    const Case cases[] = {
        {"check object \"Canvas/Button\" text \"Pressed 1\"", DumpQuery::Kind::Object, "text", "Canvas/Button",
         "\"Pressed 1\""},
        {"check object Canvas/Bar/Fill fillAmount 0.5", DumpQuery::Kind::Object, "fillAmount", "Canvas/Bar/Fill", "0.5"},
        {"check object Canvas/Bar position.x -120", DumpQuery::Kind::Object, "position.x", "Canvas/Bar", "-120"},
        {"check timeScale 1", DumpQuery::Kind::Key, "timeScale", "", "1"},
        {"check /sections/playState/coins 10", DumpQuery::Kind::Pointer, "/sections/playState/coins", "", "10"},
        {"check object Canvas/Tint color #5BBF4AFF", DumpQuery::Kind::Object, "color", "Canvas/Tint", "#5BBF4AFF"},
        {"check scenes [\"TestScene\"]", DumpQuery::Kind::Key, "scenes", "", "[\"TestScene\"]"},
        {"check \"object\" 3", DumpQuery::Kind::Key, "object", "", "3"},
    };
    for (const Case& c : cases) {
        // Names the case in failures raised inside One as well.
        SCOPED_TRACE(c.line);
        const ScenarioCommand cmd = One(c.line);
        EXPECT_EQ(cmd.kind, Kind::Check);
        EXPECT_EQ(cmd.query.kind, c.kind);
        EXPECT_EQ(cmd.query.target, c.target);
        EXPECT_EQ(cmd.query.objectPath, c.objectPath);
        EXPECT_EQ(cmd.value, c.value);
    }
}

TEST(ScenarioTest, CommentsAndBlankLinesAreSkippedAndLinesCounted) {
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(Scenario::Parse("# a scenario\n\n   # indented comment\r\nwait 1\r\n\ttap Canvas/Button  \n", scenario,
                                error))
        << error;
    ASSERT_EQ(scenario.Commands().size(), 2u);
    EXPECT_EQ(scenario.Commands()[0].line, 4);
    EXPECT_EQ(scenario.Commands()[1].line, 5);
    EXPECT_EQ(scenario.Commands()[1].name, "Canvas/Button");
    // The source text is stored without the surrounding white space.
    EXPECT_EQ(scenario.Commands()[1].source, "tap Canvas/Button");
}

TEST(ScenarioTest, MalformedLinesNameTheirLineAndLeaveNothingHalfRead) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Some cases guard against lenient number parsing: nan is a valid float to many parsers, 1.5
    // would be cut to 1, and 99999999999 does not fit in 32 bits. The case with a comment before
    // the bad line shows that the reported number is the line in the text, not the index of the
    // command.
    const Case cases[] = {
        {"jump 3", "line 1: 'jump' is not a command"},
        {"wait", "line 1: 'wait' needs a number of seconds"},
        {"wait soon", "line 1: 'soon' is not a number of seconds"},
        {"wait -1", "line 1: '-1' is not a number of seconds"},
        {"wait nan", "line 1: 'nan' is not a number of seconds"},
        {"# ok\nwait 1 2", "line 2: 'wait' takes only a number of seconds"},
        {"tap", "line 1: 'tap' needs an object path or a canvas point X Y"},
        {"tap 1 2 3", "line 1: 'tap' needs an object path or a canvas point X Y"},
        {"tap left top", "line 1: 'left top' is not a canvas point"},
        {"press 10", "line 1: 'press' needs a canvas point X Y"},
        {"tap \"Canvas/Button", "line 1: a quote is not closed"},
        {"tap \"Canvas\"Button", "line 1: a closing quote must be followed by a space"},
        {"pref int Music", "line 1: 'pref' needs a type"},
        {"pref bool Music true", "line 1: 'bool' is not a value type"},
        {"pref int Music 1.5", "line 1: '1.5' is not a whole number"},
        {"pref int Music 99999999999", "line 1: '99999999999' is not a whole number"},
        {"progress float Speed fast", "line 1: 'fast' is not a number"},
        {"pref string Name \"open", "line 1: a quote is not closed"},
        {"check timeScale", "line 1: 'check' needs a target"},
        {"check object Canvas/Button text", "line 1: 'check object' needs an object path, a field and a value"},
        {"dump", "line 1: 'dump' needs a file name"},
        {"focus maybe", "line 1: 'maybe' is neither 'lost' nor 'gained'"},
        {"quit now", "line 1: 'quit' takes only nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Scenario scenario;
        std::string error;
        // Puts one command in first, so the size check at the end can tell an untouched scenario
        // from one that was cleared or partly filled.
        ASSERT_TRUE(Scenario::Parse("wait 1", scenario, error));
        EXPECT_FALSE(Scenario::Parse(c.text, scenario, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(scenario.Commands().size(), 1u) << "a failed parse keeps what was there";
    }
}

TEST(ScenarioTest, UnreadableFileIsAnError) {
    Scenario scenario;
    std::string error;
    // The message must contain the path, so that a user can see which file could not be read.
    EXPECT_FALSE(Scenario::Load("/nonexistent/folder/run.scenario", scenario, error));
    EXPECT_NE(error.find("/nonexistent/folder/run.scenario"), std::string::npos);
}
