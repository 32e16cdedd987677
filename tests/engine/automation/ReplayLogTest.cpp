/*
 * Checks the text form of a recording in both directions. A filled log must parse back equal after
 * being written, and a malformed text must be refused with an exact message that carries the line
 * number. The malformed texts run through one parameterised test, each a short recording written
 * by hand.
 */
#include "engine/automation/ReplayLog.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include "support/EngineTestWorld.h"

using engine::ReplayEvent;
using engine::ReplayLog;

namespace {

// Sets only what every event has; the caller fills in the point, text or other fields its kind
// needs.
ReplayEvent Event(ReplayEvent::Kind kind, uint64_t frame) {
    ReplayEvent e;
    e.kind = kind;
    e.frame = frame;
    return e;
}

TEST(ReplayLogTest, EverythingWrittenReadsBackTheSame) {
    ReplayLog log;
    log.seed = 18446744073709551615ull;
    log.scene = "BreakFastRes";
    // The blanks in the note and in the file name below check that a value is not cut at the first
    // space.
    log.start = {{"level", "1-2"}, {"note", "with spaces in it"}};
    log.dataFiles = {"device_preferences.json", "player Int.data"};
    ReplayEvent down = Event(ReplayEvent::Kind::Down, 3);
    // Such floats have no short exact decimal form, so too few written digits would make the
    // comparison fail. The move event below does the same near the ends of the float range.
    down.point = {-700.123456f, 0.1f};
    ReplayEvent up = down;
    up.kind = ReplayEvent::Kind::Up;
    up.frame = 4;
    ReplayEvent move = Event(ReplayEvent::Kind::Move, 4);
    move.point = {1e-7f, -3.4e38f};
    ReplayEvent focus = Event(ReplayEvent::Kind::Focus, 9);
    focus.focus = false;
    ReplayEvent clock = Event(ReplayEvent::Kind::Clock, 9);
    clock.text = "2026-12-24T17:00:00.0000000+01:00";
    ReplayEvent wheel = Event(ReplayEvent::Kind::Wheel, 9);
    wheel.point = {12.5f, -40.0f};
    wheel.notches = {0.0f, -1.5f};
    ReplayEvent key = Event(ReplayEvent::Kind::Key, 9);
    key.text = "Escape";
    ReplayEvent level = Event(ReplayEvent::Kind::Level, 10);
    level.text = "table 1 level 1-2";
    // Frames must not go backwards and none may lie past endFrame, or Parse refuses the text. Here
    // they run 3, 4, 4, four times 9, 10, 10, 12.
    log.events = {down, up, move, clock, focus, wheel, key, Event(ReplayEvent::Kind::Leave, 10), level,
                  Event(ReplayEvent::Kind::Quit, 12)};
    log.endFrame = 12;

    ReplayLog back;
    std::string error;
    ASSERT_TRUE(ReplayLog::Parse(log.Write(), back, error)) << error;
    EXPECT_EQ(back, log);
    // Writing again also catches a difference in the text that comparing the logs would miss.
    EXPECT_EQ(back.Write(), log.Write());
}

struct BadCase {
    const char* name;
    const char* text;
    const char* error;
};
// GoogleTest finds this by the argument's namespace, so it must stay beside BadCase. Failures then
// show the case name instead of raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class ReplayLogBadTest : public testsupport::EngineTestWorld, public ::testing::WithParamInterface<BadCase> {};

// The scene set beforehand would be lost if Parse cleared or replaced the log before knowing that
// the whole text is good.
TEST_P(ReplayLogBadTest, IsRefusedWithTheLineAndLeavesTheLogAlone) {
    ReplayLog log;
    log.scene = "untouched";
    std::string error;
    EXPECT_FALSE(ReplayLog::Parse(GetParam().text, log, error));
    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(log.scene, "untouched");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayLogBadTest,
    ::testing::Values(
        BadCase{"empty", "", "line 0: the file is empty"},
        BadCase{"not a replay", "shortorder-replay 2\nend 0\n",
                "line 1: not a replay (the first line is not \"shortorder-replay 1\")"},
        BadCase{"cut short", "shortorder-replay 1\nseed 1\ndown 3 1 2\n",
                "line 3: the recording has no end line (cut short?)"},
        BadCase{"negative seed", "shortorder-replay 1\nseed -1\nend 0\n", "line 2: the seed is not a whole number: '-1'"},
        BadCase{"unknown line", "shortorder-replay 1\njump 3\nend 5\n", "line 2: unknown line 'jump'"},
        BadCase{"point of one number", "shortorder-replay 1\ndown 3 1\nend 5\n", "line 2: a point is two numbers: '1'"},
        BadCase{"point not finite", "shortorder-replay 1\ndown 3 nan 1\nend 5\n",
                "line 2: a point is two numbers: 'nan 1'"},
        BadCase{"frames going back", "shortorder-replay 1\ndown 3 1 1\nup 2 1 1\nend 5\n",
                "line 3: frame 2 comes before the line above it"},
        BadCase{"an input after the end", "shortorder-replay 1\ndown 9 1 1\nend 5\n",
                "line 3: an input comes after the end frame"},
        BadCase{"a line after the end", "shortorder-replay 1\nend 5\nquit 5\n", "line 3: nothing may follow the end line"},
        BadCase{"unknown key", "shortorder-replay 1\nkey 1 F13\nend 5\n", "line 2: unknown key 'F13'"},
        BadCase{"wheel without notches", "shortorder-replay 1\nwheel 1 3 4\nend 5\n",
                "line 2: a wheel turn is a point and two notch counts: '3 4'"},
        BadCase{"focus of two", "shortorder-replay 1\nfocus 1 2\nend 5\n", "line 2: focus is 0 or 1, not '2'"}),
    [](const ::testing::TestParamInfo<BadCase>& info) {
        // Test names may hold only letters, digits and underscores and must be unique, so "cut
        // short" becomes cut_short. Two cases must not differ in punctuation alone.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace
