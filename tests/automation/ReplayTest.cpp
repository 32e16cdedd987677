// Recording a run and playing it back for a bug report.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/automation/ReplayLog.h"
#include "scenarios/BinaryRun.h"

namespace {

using binaryrun::Quote;
using binaryrun::Shell;

// Runs the built game as a separate process, once recording and once replaying, and compares what
// the two runs leave on disk. Each run has its own data folder, so the recording is all that
// passes from the first to the second; the JSON dumps of both are then compared part by part. A
// second test hands the game a recording that was cut short and expects exit code 2.
std::string Binary() { return Quote(SHORTORDER_BINARY); }

// A file that can't be opened gives a null value, for which contains() is false, so a missing dump
// fails an assertion. Malformed text makes the stream operator throw.
nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    nlohmann::json json;
    if (in) in >> json;
    return json;
}

// The bot plays a level while the run is recorded; the recording played back
// in a fresh data folder, with no bot, ends in the same state: the same
// objects and the same progress, at the same frame.
TEST(ReplayTest, ARecordedAutoplayLevelReplaysToAnIdenticalDump) {
    binaryrun::TempFolder folder("replay");
    const std::string recording = folder.File("level.replay");
    // The dummy audio driver lets the game run on a machine without a sound device.
    const binaryrun::Run played =
        Shell("SDL_AUDIODRIVER=dummy " + Binary() + " --headless --autoplay --level 1-2 --seed 7 --data-dir " +
              Quote(folder.File("played")) + " --record " + Quote(recording) + " --dump " +
              Quote(folder.File("played.json")));
    ASSERT_EQ(played.exitCode, 0) << played.output;
    ASSERT_NE(played.output.find("1-2 "), std::string::npos) << played.output;

    engine::ReplayLog log;
    std::string error;
    ASSERT_TRUE(engine::ReplayLog::Load(recording, log, error)) << error;
    EXPECT_EQ(log.seed, 7u);
    EXPECT_EQ(log.scene, "BreakFastRes");
    ASSERT_EQ(log.start.size(), 1u);
    EXPECT_EQ(log.start[0], std::make_pair(std::string("level"), std::string("1-2")));
    EXPECT_TRUE(log.dataFiles.empty()) << "the data folder was new";
    int taps = 0;
    // The comparison adds 1 for each press and 0 for other events. A recording with hardly any
    // presses would make equal dumps prove little.
    for (const engine::ReplayEvent& e : log.events) taps += e.kind == engine::ReplayEvent::Kind::Down;
    EXPECT_GT(taps, 10) << "the bot's taps are recorded";

    // No level, seed or autoplay option is given here: the replay has to take its level and seed
    // from the recording, and its taps too.
    const binaryrun::Run replayed = Shell("SDL_AUDIODRIVER=dummy " + Binary() + " --replay " + Quote(recording) +
                                          " --data-dir " + Quote(folder.File("replayed")) + " --dump " +
                                          Quote(folder.File("replayed.json")));
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_EQ(replayed.output.find(" won "), std::string::npos) << "no bot plays in a replay";

    const nlohmann::json a = ReadJson(folder.File("played.json"));
    const nlohmann::json b = ReadJson(folder.File("replayed.json"));
    // Stops when the first run left no usable dump, before its parts are looked up by key.
    ASSERT_TRUE(a.contains("objects"));
    EXPECT_EQ(a["frameCount"], b["frameCount"]);
    EXPECT_EQ(a["objects"], b["objects"]);
    EXPECT_EQ(a["sections"]["progress"], b["sections"]["progress"]);
    EXPECT_EQ(a["preferences"], b["preferences"]);

    // The game kept the same recording of the last level in the data folder.
    engine::ReplayLog kept;
    ASSERT_TRUE(engine::ReplayLog::Load(folder.File("played/last-level.replay"), kept, error)) << error;
    EXPECT_EQ(kept, log);
    bool marked = false;
    // The mark is one of the recorded events, and since kept equals log it is in the file written
    // by --record as well.
    for (const engine::ReplayEvent& e : kept.events)
        marked = marked || (e.kind == engine::ReplayEvent::Kind::Level && e.text == "table 1 level 1-2");
    EXPECT_TRUE(marked) << "the level's start is marked";
}

TEST(ReplayTest, ABrokenRecordingExitsWithTwo) {
    binaryrun::TempFolder folder("replay-bad");
    // Header, seed, scene and one event are all present; what is missing is the closing end line,
    // which tells a complete recording from a cut one.
    const std::string file = folder.Write("cut.replay", "shortorder-replay 1\nseed 0\nscene TestScene\ndown 5 1 2\n");
    const binaryrun::Run run = Shell(Binary() + " --replay " + Quote(file) + " --data-dir " + Quote(folder.File("d")));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("no end line"), std::string::npos) << run.output;
}

}  // namespace
